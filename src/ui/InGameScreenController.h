#pragma once

#include <string>

#include "core/MyBehaviour.h"

class Image;
class Text;
class Transform;

// The in-game HUD. The HUD issue fills in lives, bombs, score and the rest; the full-screen white image
// used by the game's flashes is already here, and the operations the level drives.
class InGameScreenController : public MyBehaviour {
public:
    // The level-progress track (normal levels) and the text shown instead of it in survival.
    struct MapElements {
        Transform* mapLeftPos = nullptr;
        Transform* mapRightPos = nullptr;
        Transform* mapArrow = nullptr;
        GameObject* mapElements = nullptr;
        Text* survivalModeText = nullptr;
    };

    Image* whiteBG = nullptr;
    // Shows `score`, counting up to it unless `instantly`.
    virtual void UpdateScore(int score, bool instantly) {
        (void)score;
        (void)instantly;
    }
    // "M" and the mission number, or the survival time.
    Text* missionText = nullptr;
    MapElements mapElements;

    // A large animated announcement.
    virtual void ShowAnnounce(const std::string& text) { (void)text; }
    // Moves the progress marker to `percent` (0..1) of the track.
    virtual void UpdateMapPercent(float percent) { (void)percent; }
    virtual void PlayWarningSound() {}
    virtual void ShowBossWarning() {}
    virtual void ShowBossHealthBar() {}
    virtual void HideBossHealthBar() {}
    // Sets the boss health bar to `percent` (0..1).
    virtual void UpdateHealthBoss(float percent) { (void)percent; }
    virtual void ShowGameOverTextAndDisableButtons() {}
    // Flashes the ground-unit warning on the left or the right side.
    virtual void WarningGroundUnit(bool left) { (void)left; }
};
