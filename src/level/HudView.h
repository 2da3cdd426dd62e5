#pragma once

#include <string>

class Countdown;
class GameObject;
class Image;
class Joystick;
class Text;
class Transform;

// The HUD as gameplay sees it: what the level, the tutorial, the tank, the enemies and the bosses push
// in, and the parts of it they set themselves. Declared here, below the screens, and implemented by the
// in-game screen, which registers itself as `current` when it is created.
class HudView {
public:
    // The HUD of the running scene, or none.
    static inline HudView* current = nullptr;

    virtual void UpdateScore(int score, bool instantly) = 0;
    virtual void UpdateTankUI(int lives) = 0;
    virtual void UpdateBombUI(int bomb) = 0;
    virtual void UpdateMapPercent(float percent) = 0;
    virtual void UpdateMegaLaser(float percent, bool instantly) = 0;
    virtual void ShowBossHealthBar() = 0;
    virtual void HideBossHealthBar() = 0;
    virtual void UpdateHealthBoss(float percent) = 0;
    virtual void ShowBossWarning() = 0;
    virtual void PlayWarningSound() = 0;
    virtual void WarningGroundUnit(bool left) = 0;
    virtual void ShowAnnounce(const std::string& text) = 0;
    // The translation of `key` and then `suffix`, announced again in the new language if it changes
    // while the letters show.
    virtual void ShowAnnounceLocalized(const std::string& key, const std::string& suffix = "") = 0;
    virtual void ShowReady() = 0;
    virtual void ShowGameOverTextAndDisableButtons() = 0;

    // Its parts, each none where the scene has none.
    virtual Text* MissionText() = 0;
    virtual GameObject* MapGroup() = 0;
    virtual Text* SurvivalModeText() = 0;
    virtual Image* TutorialHand() = 0;
    virtual Image* TutorialArrow() = 0;
    virtual Text* TutorialText() = 0;
    virtual Joystick* GunJoystick() = 0;
    virtual Transform* BombPosition() = 0;
    virtual Transform* MegaLaserPosition() = 0;
    virtual Image* WhiteFlash() = 0;

    // The tutorial's bomb step: whether the bomb button may be pressed, the button shown (and
    // enabled) or disabled, and the button faded in from clear over `seconds` (none without a button).
    virtual void AllowTutorialBomb(bool allowed) = 0;
    virtual void ShowBombButton(bool shown) = 0;
    virtual Countdown* FadeInBombButton(float seconds) = 0;

protected:
    ~HudView() = default;
};
