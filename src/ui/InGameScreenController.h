#pragma once

#include <string>
#include <vector>

#include "level/HudView.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "platform/ui/Font.h"
#include "ui/BaseScreenController.h"

class Animator;
class Countdown;
class GameObject;
class Image;
class Joystick;
class Sound;
class Text;
class UIButtonController;

// The HUD during play and the tutorial: score, lives, bombs, the level map (or the survival clock), the
// mega-laser charge, the boss's health bar, ground-unit and boss warnings, the big announcements whose
// letters slam in one after another, and the white flash layer. Almost everything is pushed in by the
// level, the tank and the bosses; the screen itself only animates.
class InGameScreenController : public BaseScreenController, public HudView {
public:
    // The HUD of the running scene's screens, or none.
    static InGameScreenController* Current();
    // Announcement timing: transformation time and wait time, seconds.
    static constexpr float kAnnounceT = 0.7f;
    static constexpr float kAnnounceW = 1.5f;
    static constexpr float kLetterDelay = 0.07f;
    static constexpr float kScoreCountTime = 1.0f;
    static constexpr float kMegaLaserFillTime = 1.9f;

    struct TankElements {
        Ref<Image> live1, live2, live3;
    };
    struct MapElements {
        Transform* mapLeftPos = nullptr;
        Transform* mapRightPos = nullptr;
        Transform* mapArrow = nullptr;
        Ref<GameObject> mapElements;
        Ref<Text> survivalModeText;
    };
    struct BombElements {
        Ref<UIButtonController> bombButton;
        Ref<Image> bomb1, bomb2, bomb3;
    };
    struct MegaLaser {
        Ref<Image> valueImage;
    };
    struct ScoreAttributes {
        Ref<Countdown> countdown;
        int score = 0;
    };

    Ref<GameObject> bar;
    Ref<GameObject> healthBarGroup;
    Ref<Image> healthBarValue;
    std::vector<FontFace> inGameFonts{FontFace::Display, FontFace::Display};
    int idFont = 0;
    Ref<Image> groundWarningLeft, groundWarningRight;
    Transform* megalaserPosition = nullptr;
    Transform* bombPosition = nullptr;
    Image* whiteBG = nullptr;
    Ref<Animator> warningAnimator;
    Sound* warningSound = nullptr;
    Ref<UIButtonController> skipButton;
    Ref<UIButtonController> pauseButton;
    Ref<Image> arrowImage, handTutorial;
    Ref<Joystick> gunJoystick;
    Ref<Text> tutorialText;
    bool isTutorial = false;
    // Set by the tutorial while its bomb step lets the bomb button be pressed.
    bool tutorialBombEnabled = false;
    Prefab characterPrefab;
    Transform* parentFloatCharacter = nullptr;
    Ref<Countdown> characterFloatCountdown;
    std::vector<Ref<GameObject>> characters;
    // Colour of the letters of the game-over announcement (the others keep the template's).
    Color gameOverColor{1, 0.31f, 0.23f, 1};
    Ref<Text> scoreText;
    // Beside the score: the slowest game speed the score was made at, hidden at full speed.
    Ref<Text> speedNote;
    TankElements tanks;
    Ref<Text> missionText;
    MapElements mapElements;
    BombElements bombs;
    MegaLaser megaLaser;
    ScoreAttributes scoreAttributes;

    void ResetElements();
    void OnClickMenu();
    void OnClickBomb();
    void OnClickSkip();

    void UpdateScore(int score, bool instantly) override;
    void UpdateTankUI(int lives) override;
    void UpdateBombUI(int bomb) override;
    void UpdateMapPercent(float percent) override;
    void UpdateMegaLaser(float percent, bool instantly) override;
    void ShowBossHealthBar() override;
    void HideBossHealthBar() override;
    void UpdateHealthBoss(float percent) override;
    void ShowBossWarning() override;
    void WarningAnimateComplete();
    void PlayWarningSound() override;
    void WarningGroundUnit(bool left) override;
    void ShowAnnounce(const std::string& text) override;
    // Announces the translation of `key` followed by `suffix`; when the language changes while its
    // letters are on screen, it is announced again in the new one.
    void ShowAnnounceLocalized(const std::string& key, const std::string& suffix = "") override;
    void ShowReady() override;
    void ShowGameOverTextAndDisableButtons() override;

    Text* MissionText() override;
    GameObject* MapGroup() override;
    Text* SurvivalModeText() override;
    Image* TutorialHand() override;
    Image* TutorialArrow() override;
    Text* TutorialText() override;
    Joystick* GunJoystick() override;
    Transform* BombPosition() override { return bombPosition; }
    Transform* MegaLaserPosition() override { return megalaserPosition; }
    Image* WhiteFlash() override { return whiteBG; }
    void AllowTutorialBomb(bool allowed) override { tutorialBombEnabled = allowed; }
    void ShowBombButton(bool shown) override;
    Countdown* FadeInBombButton(float seconds) override;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    // Enter, Space or a gamepad's A fires the bomb. In the tutorial they fire it only once its bomb step
    // allows it; before that Enter skips the tutorial (Space does not, so a reflex to fire skips nothing).
    // Also renews the score and the announcement after a language switch, buttons on or off.
    void Update() override;
    void UI_BackButton() override { OnClickMenu(); }
    void ShowUI_ChangingSameScreen() override;

protected:
    void ShowUI_Start_Extra() override;
    void ShowUI_EnableExtraButtons() override;
    void HideUI_Start_Extra() override;
    void HideUI_DisableExtraButtons() override;
    void HideUI_Complete_Extra() override;

private:
    void CompleteAnnounce();
    // Shows the score's slowest game speed beside it (the text changes only when the speed does).
    void NoteSpeed();
    // The score and the announcement on screen follow a language switch (the other texts follow through
    // their LocalizedText).
    void FollowLanguage();
    Ref<Countdown> megaLaserCountdown_;
    std::string language_;
    std::string announceKey_, announceSuffix_;  // of the announcement on screen; no key: a plain text
    bool wasCovered_ = false;
    bool mapHiddenForBoss_ = false;
    int speedNoted_ = -1;  // the speed the note shows; -1 before the first frame
};

// Sits on the boss-warning animation; its end calls WarningComplete.
class IngameScreen_WarningComplete : public MyBehaviour {
public:
    Ref<InGameScreenController> ingame;
    void WarningComplete() {
        if (ingame) ingame->WarningAnimateComplete();
    }
};
