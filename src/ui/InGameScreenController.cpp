/*
 * Runs the HUD as a set of displays that other code pushes values into: a method writes its value
 * to an image or text at once, or starts a countdown that animates it. The score, the mega-laser
 * fill and the announcement each keep a reference to their countdown, so that a new value can
 * restart, replace or finish the one in progress. isTutorial, set when the screen is shown,
 * decides which buttons ResetElements offers and what the keys do in Update. Button clicks go the
 * other way, to GameController.
 */
#include "ui/InGameScreenController.h"

#include <algorithm>

#include "audio/MyAudio.h"
#include "audio/Sound.h"
#include "components/LocalizedText.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "data/Progress.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "player/PlayerActivator.h"
#include "toolkit/Colors.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/FlashCountdown.h"
#include "toolkit/Helpers.h"
#include "toolkit/ValueSmooths.h"
#include "ui/FadeButtonSmooth.h"
#include "ui/UIButtonController.h"
#include "ui/UIController.h"

void InGameScreenController::Awake() {
    BaseScreenController::Awake();
    usesKeyboardFocus = false;  // the arrows drive the tank
    HudView::current = this;
}

void InGameScreenController::OnDestroy() {
    // Another HUD's Awake may already have taken over the static pointer, so it is cleared only
    // while it still points here.
    if (HudView::current == this) HudView::current = nullptr;
    BaseScreenController::OnDestroy();
}

void InGameScreenController::Update() {
    FollowLanguage();
    // A pop-up over play (pause, results, game over) lets go of the sticks, so none is drawn over it
    // or still steers when play resumes.
    UIController* ui = UIController::Current();
    bool covered = ui && ui->IsCovered(this);
    // Acts only on the frame the covering begins; wasCovered_ keeps the reset from repeating on
    // each frame the pop-up stays open.
    if (covered && !wasCovered_) PlayerActivator::ResetJoysticks();
    wasCovered_ = covered;
    NoteSpeed();
    // The language, the sticks and the speed note are handled above this line because they must
    // keep up even while the buttons are off.
    if (!isButtonsEnabled) return;
    bool enter = TakesKeyDown(KeyCode::Return) || TakesKeyDown(KeyCode::KeypadEnter);
    if (!enter && !TakesKeyDown(KeyCode::Space)) return;
    UIButtonController* b = bombs.bombButton.get();
    if (isTutorial && !tutorialBombEnabled) b = enter ? skipButton.get() : nullptr;
    if (b) b->Press();
}

void InGameScreenController::NoteSpeed() {
    Text* note = speedNote.get();
    // Without a running progress the speed counts as full, which hides the note.
    const int speed = GameStatsController::TempProgress() ? GameStatsController::TempProgress()->slowestSpeed
                                                          : GameSpeed::kFull;
    // A missing note returns before speedNoted_ is written, so a note that turns up later still
    // gets its state. The initial -1 matches no real speed and makes the first pass set the note's
    // visibility.
    if (!note || speed == speedNoted_) return;
    speedNoted_ = speed;
    note->gameObject->SetActive(speed < GameSpeed::kFull);
    if (auto* text = note->GetComponent<LocalizedText>(); text && speed < GameSpeed::kFull) {
        // The number is part of the translation key: a slowest speed of 80, if below kFull, gives
        // "SPEED 80 %".
        text->key = "SPEED " + std::to_string(speed) + " %";
        text->Refresh();
    }
}

void InGameScreenController::Start() {
    if (Image* arrow = arrowImage.get())
        Countdowns::FlashTranslate(arrow->transform, {{0, 0.4f, 0}, {0, -0.4f, 0}})
            ->SetDeltaTime(0.7f, true)
            ->SetEasing(Easing::_2_Quadratic, Easing::InOut, -1);
    // Both warnings start invisible; WarningGroundUnit flashes them in and out.
    if (Image* g = groundWarningLeft.get()) Helpers::alpha_zero(g);
    if (Image* g = groundWarningRight.get()) Helpers::alpha_zero(g);
}

// ---- Screen hooks ----

void InGameScreenController::ShowUI_Start_Extra() {
    if (UIController* ui = UIController::Current()) ui->HideBlackScreen();
    // Must be set before ResetElements, which reads it to choose between the bomb and the skip
    // button.
    isTutorial = parameter == "Tutorial";
    if (Animator* a = warningAnimator.get()) a->gameObject->SetActive(false);
    ResetElements();
}

void InGameScreenController::ShowUI_EnableExtraButtons() {
    Input::SetMultiTouchEnabled(true);
    GameController* gc = GameController::Current();
    // Outside the tutorial the bomb is enabled only while the game is actually running, so showing
    // the screen is not enough by itself.
    if (UIButtonController* b = bombs.bombButton.get(); b && !isTutorial && gc && gc->IsInGame()) b->Enable();
    if (UIButtonController* s = skipButton.get(); s && isTutorial) s->Enable();
    // Back from the pause screen in the tutorial's bomb step.
    if (UIButtonController* b = bombs.bombButton.get(); b && isTutorial && tutorialBombEnabled) b->Enable();
}

void InGameScreenController::HideUI_Start_Extra() {
    if (UIController* ui = UIController::Current()) ui->ShowBlackScreen();
}

void InGameScreenController::HideUI_DisableExtraButtons() {
    // Multi-touch is on only while this screen has its buttons; ShowUI_EnableExtraButtons turns it
    // on again.
    Input::SetMultiTouchEnabled(false);
    if (UIButtonController* b = bombs.bombButton.get()) b->Disable();
    if (UIButtonController* s = skipButton.get(); s && isTutorial) s->Disable();
}

void InGameScreenController::HideUI_Complete_Extra() {
    CompleteAnnounce();
}

void InGameScreenController::ShowUI_ChangingSameScreen() {
    // Only the change from the tutorial to normal play needs work here. The flag is cleared first
    // so that ResetElements brings back the bar and swaps the skip button for the bomb, and then a
    // leftover tutorial announcement is ended.
    if (!isTutorial) return;
    isTutorial = false;
    ResetElements();
    CompleteAnnounce();
}

void InGameScreenController::ResetElements() {
    if (Image* a = arrowImage.get()) Helpers::alpha_zero(a);
    if (Image* h = handTutorial.get()) Helpers::alpha_zero(h);
    if (Text* t = tutorialText.get()) t->gameObject->SetActive(false);
    // The tutorial has to grant the bomb again through AllowTutorialBomb after each reset.
    tutorialBombEnabled = false;
    if (GameObject* b = bar.get()) b->SetActive(!isTutorial);
    UIButtonController* bomb = bombs.bombButton.get();
    UIButtonController* skip = skipButton.get();
    if (isTutorial) {
        if (bomb) bomb->DisableAndAlpha();
        if (skip) skip->EnableAndAlpha();
    } else {
        if (bomb) bomb->EnableAndAlpha();
        if (skip) skip->DisableAndAlpha();
    }
}

// ---- Buttons ----

void InGameScreenController::OnClickMenu() {
    if (GameController* gc = GameController::Current()) gc->OnClickMenu_InGameScreen();
}

void InGameScreenController::OnClickBomb() {
    if (GameController* gc = GameController::Current()) gc->OnClickBomb_InGameScreen();
}

void InGameScreenController::OnClickSkip() {
    if (GameController* gc = GameController::Current()) gc->OnClickSkip_InGameScreen();
}

// ---- Display ----

void InGameScreenController::UpdateScore(int score, bool instantly) {
    Text* text = scoreText.get();
    if (instantly) {
        // A count in progress would overwrite the new figure.
        if (Countdown* c = scoreAttributes.countdown.get()) c->Deactivate();
        // Also the starting point of the next count, so it has to follow the figure on screen.
        scoreAttributes.score = score;
        if (text) text->SetText(Helpers::AddComma(score));
        return;
    }
    // The finished countdown is kept (SetDestroyOnComplete(false) below) and used again.
    // scoreAttributes.score is the figure shown now, not the last target: if a count from 100 to
    // 200 has reached 150 when 300 arrives, it goes on from 150 to 300 without a jump.
    if (Countdown* c = scoreAttributes.countdown.get()) {
        if (auto* smooth = dynamic_cast<IntSmooth*>(c->smooth.get())) {
            smooth->ReSetAttributes(float(scoreAttributes.score), float(score));
            c->RestartCountdown();
            return;
        }
    }
    // The count can outlive the text, so the callback holds a reference and checks it on each
    // step.
    Ref<Text> target = text;
    scoreAttributes.countdown = Countdowns::IntRUp(
                                    this,
                                    [this, target](int v) {
                                        scoreAttributes.score = v;
                                        if (Text* t = target.get()) t->SetText(Helpers::AddComma(v));
                                    },
                                    float(scoreAttributes.score), float(score), kScoreCountTime)
                                    ->SetEasing(Easing::_4_Quartic)
                                    ->SetInOut(Easing::Out)
                                    ->SetCountdownName("Score")
                                    ->SetDestroyOnComplete(false);
}

void InGameScreenController::UpdateTankUI(int lives) {
    Image* images[] = {tanks.live1.get(), tanks.live2.get(), tanks.live3.get()};
    // Icons are hidden by colour, not deactivated: 2 lives leave the first two white and the third
    // transparent. More than 3 lives still show three, and 0 shows none.
    for (int i = 0; i < 3; ++i)
        if (images[i]) images[i]->color = i < lives ? Color::white() : Colors::alpha_zero;
}

void InGameScreenController::UpdateBombUI(int bomb) {
    // Works as the lives do: a count of 1 lights bomb1 alone, and the bomb button itself is not
    // touched.
    Image* images[] = {bombs.bomb1.get(), bombs.bomb2.get(), bombs.bomb3.get()};
    for (int i = 0; i < 3; ++i)
        if (images[i]) images[i]->color = i < bomb ? Color::white() : Colors::alpha_zero;
}

void InGameScreenController::UpdateMapPercent(float percent) {
    Transform* arrow = mapElements.mapArrow;
    if (!arrow || !mapElements.mapLeftPos || !mapElements.mapRightPos) return;
    // The marks are read on each call, so the arrow follows them if they move. With the ends at -4
    // and 4, a percent of 0.25 puts it at -4 + 8 * 0.25 = -2. The value is a fraction from 0 to 1
    // and is not clamped here.
    float l = mapElements.mapLeftPos->position().x, r = mapElements.mapRightPos->position().x;
    Vector3 p = arrow->position();
    arrow->SetPosition({l + (r - l) * percent, p.y, p.z});
}

void InGameScreenController::UpdateMegaLaser(float percent, bool instantly) {
    Image* fill = megaLaser.valueImage.get();
    if (!fill) return;
    // A fill still running would go on writing fillAmount over the new value, so it goes first on
    // both paths. The next one starts from wherever the bar stands and takes kMegaLaserFillTime
    // however far it has to go.
    Countdowns::Destroy(megaLaserCountdown_);
    if (instantly) {
        fill->fillAmount = percent;
        return;
    }
    Ref<Image> target = fill;
    megaLaserCountdown_ = Countdowns::Float(
                              this,
                              [target](float v) {
                                  if (Image* i = target.get()) i->fillAmount = v;
                              },
                              fill->fillAmount, percent, kMegaLaserFillTime)
                              ->SetEasing(Easing::_0_Linear);
}

void InGameScreenController::ShowBossHealthBar() {
    // Filled before it is switched on, so that the last boss's remaining health is not seen.
    if (Image* v = healthBarValue.get()) v->fillAmount = 1;
    if (GameObject* g = healthBarGroup.get()) g->SetActive(true);
    // The health bar stands where the mission's progress was; that comes back with the next mission.
    if (GameObject* m = mapElements.mapElements.get(); m && m->activeSelf()) {
        // The flag is set only when the map was visible and is hidden here; HideBossHealthBar
        // therefore never brings up a map that something else had switched off.
        m->SetActive(false);
        mapHiddenForBoss_ = true;
    }
}

void InGameScreenController::HideBossHealthBar() {
    if (GameObject* g = healthBarGroup.get()) g->SetActive(false);
    if (GameObject* m = mapElements.mapElements.get(); m && mapHiddenForBoss_) m->SetActive(true);
    mapHiddenForBoss_ = false;
}

void InGameScreenController::UpdateHealthBoss(float percent) {
    // The bar takes a fraction from 0 to 1. A value outside is logged and pulled to the nearer
    // end, so 1.2 shows as a full bar.
    if (percent > 1) {
        Log::Line("Percent > 1");
        percent = 1;
    } else if (percent < 0) {
        Log::Line("Percent < 0");
        percent = 0;
    }
    if (Image* v = healthBarValue.get()) v->fillAmount = percent;
}

void InGameScreenController::ShowBossWarning() {
    Animator* a = warningAnimator.get();
    if (!a) return;
    a->gameObject->SetActive(true);
    a->SetBool("animate", true);
}

// Reached through IngameScreen_WarningComplete when the animation ends, it switches off the object
// ShowBossWarning switched on. ShowUI_Start_Extra does the same for a warning that was cut short.
void InGameScreenController::WarningAnimateComplete() {
    if (Animator* a = warningAnimator.get()) a->gameObject->SetActive(false);
}

void InGameScreenController::PlayWarningSound() {
    if (warningSound) warningSound->Play();
}

void InGameScreenController::WarningGroundUnit(bool left) {
    Image* image = left ? groundWarningLeft.get() : groundWarningRight.get();
    if (!image) return;
    // The alpha rises from 0 to 1, holds through the repeated ones and falls back to 0, so after
    // its single run the image is invisible again.
    Countdowns::FlashFade(image, {0, 1, 1, 1, 1, 0})
        ->SetDeltaTime(0.5f, true)
        ->SetEasing(Easing::_0_Linear)
        ->SetCanLoop(false)
        ->SetTimes(1);
}

// ---- Announcements ----

void InGameScreenController::CompleteAnnounce() {
    // The letters are removed by this countdown's own function, so it is completed rather than
    // destroyed.
    Countdowns::Complete(characterFloatCountdown);
    characterFloatCountdown.reset();
}

void InGameScreenController::ShowAnnounce(const std::string& text) {
    // Old and new letters share the characters list, so the previous announcement must be finished
    // before any letter is added; its cleanup would otherwise take the new ones with it.
    CompleteAnnounce();
    // Without a key, FollowLanguage leaves a plain text as it is.
    announceKey_.clear();
    Transform* parent = parentFloatCharacter;
    if (!parent || !characterPrefab) {
        Log::Line("Can't find prefab: announcement letter");
        return;
    }
    Scene* scene = Scene::current();
    // One throwaway instance carries the whole text just to measure its width. It is deactivated
    // as well as destroyed, so it is not drawn whenever the destruction takes effect.
    GameObject* probe = Instantiate(characterPrefab, parent->position(), 0.f, parent);
    Text* probeText = probe ? probe->GetComponentInChildren<Text>(true) : nullptr;
    float length = 0;
    if (probeText) {
        probeText->SetText(text);
        length = Helpers::TextLengthInUI(probeText);
    }
    if (probe) {
        probe->SetActive(false);
        scene->Destroy(probe);
    }
    // A long announcement ("TUTORIAL COMPLETE") is set smaller so that it fits between the screen's edges
    // with about a letter to spare.
    float room = 2 * BaseGameController::instance->playZone.right - 2.2f;
    // With the play zone's right edge at 6 the room is 9.8: a text 14 long gets a fit of 0.7,
    // while one 8 long keeps 1. Texts are never enlarged, and a length of 0 does not reach the
    // division.
    float fit = length > room ? room / length : 1.f;
    // Callers may pass the key itself or its translation, so both are compared; the match must be
    // exact.
    bool gameOver = text == "GAME OVER" || text == Helpers::Localize("GAME OVER");
    idFont = gameOver ? 1 : 0;
    FontFace font = inGameFonts.empty()
                        ? FontFace::Display
                        : inGameFonts[size_t(std::min<int>(idFont, int(inGameFonts.size()) - 1))];

    // Each codepoint becomes one letter object, so a character of several UTF-8 bytes is not
    // split. Decode itself moves pos forward.
    std::vector<uint32_t> codepoints;
    for (size_t pos = 0; pos < text.size();) codepoints.push_back(Utf8::Decode(text, pos));
    // Starts half the fitted width left of the parent, which centres the row: length 10 at fit 0.7
    // starts at -3.5.
    float x = -fit * length / 2;
    Text* previous = nullptr;
    uint32_t previousCode = 0;
    for (size_t i = 0; i < codepoints.size(); ++i) {
        float delay = kLetterDelay * float(i);
        GameObject* letter = Instantiate(characterPrefab, parent->position(), 0.f, parent);
        if (!letter) continue;
        Text* t = letter->GetComponentInChildren<Text>(true);
        if (t) {
            t->font = font;
            std::string one;
            Utf8::Append(one, codepoints[i]);
            t->SetText(one);
            if (gameOver) t->color = gameOverColor;
        }
        // Listed before the text is checked, so that a letter without a Text is still cleaned up.
        characters.push_back(letter);
        // The step depends on the pair of neighbouring letters and shrinks with fit. The first
        // letter stays at the starting x.
        if (i > 0 && t && previous)
            x += fit * Helpers::DistanceBetweenCharacterInUI(t, codepoints[i], previousCode);
        previous = t;
        previousCode = codepoints[i];
        Vector3 p = parent->position();
        letter->transform->SetPosition({p.x + x, p.y, p.z});
        if (!t) continue;
        // The letter is invisible and 30 times its size until its delay is over. Then it fades in
        // over 0.7 s while shrinking to 0.9 in 0.63 s, settles at full size in another 0.14 s, and
        // fades out after the 1.5 s wait; fit scales every size.
        Helpers::alpha(t, 0);
        Countdowns::Fade(t, 1, kAnnounceT)->SetDelay(delay)->SetEasing(Easing::_1_Sine)->SetInOut(Easing::In);
        Transform* lt = letter->transform;
        lt->localScale = {30 * fit, 30 * fit, 30 * fit};
        Ref<Text> textRef = t;
        Countdowns::Scale(lt, 0.9f * fit, 0.9f * kAnnounceT)
            ->SetFixedUpdate(false)
            ->SetDelay(delay)
            ->SetEasing(Easing::_1_Sine)
            ->SetInOut(Easing::Out)
            ->SetCompleteFunction([lt, textRef, fit] {
                Countdowns::Scale(lt, fit, 0.2f * kAnnounceT)
                    ->SetFixedUpdate(false)
                    ->SetEasing(Easing::_1_Sine)
                    ->SetInOut(Easing::In);
                if (Text* tt = textRef.get())
                    Countdowns::Fade(tt, 0, 0.5f)
                        ->SetDelay(kAnnounceW)
                        ->SetEasing(Easing::_3_Cubic_Default)
                        ->SetInOut(Easing::Out);
            });
    }
    // Must outlast the last letter. For the five of "READY" this gives 0.35 + 1.5 + 0.7 + 1 = 3.55
    // s; the fifth starts at 0.28 s, lands at 0.91 s and has faded by 2.91 s.
    float life = kLetterDelay * float(codepoints.size()) + kAnnounceW + kAnnounceT + 1;
    characterFloatCountdown = Countdowns::Function(
                                  this,
                                  [this] {
                                      for (auto& c : characters)
                                          if (GameObject* g = c.get()) {
                                              g->SetActive(false);
                                              Scene::current()->Destroy(g);
                                          }
                                      // An empty list also tells FollowLanguage that no
                                      // announcement is on screen.
                                      characters.clear();
                                  },
                                  life)
                                  ->SetCountdownName("Announce");
}

void InGameScreenController::ShowAnnounceLocalized(const std::string& key, const std::string& suffix) {
    // Only the key is translated; the suffix is added as given.
    ShowAnnounce(Helpers::Localize(key) + suffix);
    announceKey_ = key;
    announceSuffix_ = suffix;
}

void InGameScreenController::FollowLanguage() {
    const std::string& language = Localization::CurrentLanguage();
    if (language == language_) return;
    bool first = language_.empty();
    language_ = language;
    // The first call only records the language, since nothing has been shown in another one yet.
    if (first) return;
    // The digit grouping is the language's.
    if (Text* t = scoreText.get()) t->SetText(Helpers::AddComma(scoreAttributes.score));
    // Letters cannot be swapped one for one (the new text has other letters and another length), so the
    // announcement starts again; while play is paused it waits for the resume, as its letters run on
    // game time.
    if (!announceKey_.empty() && !characters.empty()) ShowAnnounceLocalized(announceKey_, announceSuffix_);
}

void InGameScreenController::ShowReady() {
    ShowAnnounceLocalized("READY");
}

void InGameScreenController::ShowGameOverTextAndDisableButtons() {
    ShowAnnounceLocalized("GAME OVER");
    // If the tracks or the sound are missing, the announcement still shows and the buttons still
    // go off.
    if (MyAudio* tracks = MyAudio::instance)
        if (Sound* lose = tracks->lose.get()) lose->Play();
    DisableButtons();
}

InGameScreenController* InGameScreenController::Current() {
    UIController* ui = UIController::Current();
    // Null without a UIController, so callers have to check the result.
    return ui ? ui->inGameScreen : nullptr;
}

Text* InGameScreenController::MissionText() {
    return missionText.get();
}

GameObject* InGameScreenController::MapGroup() {
    return mapElements.mapElements.get();
}

Text* InGameScreenController::SurvivalModeText() {
    return mapElements.survivalModeText.get();
}

Image* InGameScreenController::TutorialHand() {
    return handTutorial.get();
}

Image* InGameScreenController::TutorialArrow() {
    return arrowImage.get();
}

Text* InGameScreenController::TutorialText() {
    return tutorialText.get();
}

Joystick* InGameScreenController::GunJoystick() {
    return gunJoystick.get();
}

// Changes the button only; whether the keys may fire the bomb in the tutorial depends on the flag
// AllowTutorialBomb sets.
void InGameScreenController::ShowBombButton(bool shown) {
    UIButtonController* bomb = bombs.bombButton.get();
    if (!bomb) return;
    if (shown)
        bomb->EnableAndAlpha();
    else
        bomb->Disable();
}

Countdown* InGameScreenController::FadeInBombButton(float seconds) {
    UIButtonController* bomb = bombs.bombButton.get();
    if (!bomb) return nullptr;
    // Fade starts from the button's current alpha, so it has to be 0 beforehand for a full
    // fade-in. The returned countdown destroys itself on completion, and without a button the
    // result is null.
    bomb->SetAlpha(0);
    return FadeButtonSmooth::Fade(bomb, 1, seconds);
}
