/*
 * Leads the player through numbered steps, each set up by TutorialPhase. The driving and shooting
 * steps leave through a condition given to WaitFor, the bomb step through PlayerUsedBomb, the
 * others through a timer or a direct call. Hand animations and the spawn timer share the
 * countdowns group, so clearing it stops both; the arrow's fade is held apart in arrowFade_.
 * Practice enemies are cloned under the tutorial, and the small classes at the end find it again
 * to list an enemy or count a kill. Once ClearTutorial sets ended_, no step, spawn or hand hint
 * starts.
 */
#include "level/TutorialController.h"

#include <algorithm>
#include <string>

#include "audio/MyAudio.h"
#include "audio/Sound.h"
#include "components/AutoChecker.h"
#include "components/LocalizedText.h"
#include "core/GameController.h"
#include "enemies/EnemyController.h"
#include "level/HudView.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "player/ControlTexts.h"
#include "player/PlayerController.h"
#include "toolkit/Countdowns.h"
#include "toolkit/Helpers.h"

namespace {
// Where each hand hint starts (world) and how it slides. The fingertip, near the top of the picture,
// lands inside the touch area of the stick it shows: the movement stick at the lower left, the aiming
// stick at the lower right.
struct HandPath {
    Vector3 start;
    Vector3 direction;  // times translateDistance
};
// With the default translateDistance of 2.5 this hand slides from x -4.5 to -2, kHand1 goes back
// from -2 to -4.5, and kHand2 rises by 0.5 * 2.5 = 1.25, from y -6 to -4.75.
constexpr HandPath kHand0{{-4.5f, -5, 0}, {1, 0, 0}};
constexpr HandPath kHand1{{-2, -5, 0}, {-1, 0, 0}};
constexpr HandPath kHand2{{3, -6, 0}, {0, 0.5f, 0}};
// The direct-touch scheme drives to the finger: the hand touches the ground ahead of the tank.
constexpr HandPath kHand0Follow{{1.5f, -5, 0}, {1, 0, 0}};
constexpr HandPath kHand1Follow{{1, -5, 0}, {-1, 0, 0}};
// Where the pointer schemes (touch, keyboard and mouse) aim: up in the sky, to the right.
constexpr HandPath kHand2Sky{{2.5f, -1, 0}, {0, 0.5f, 0}};
// The bomb hint sits this far below the bomb button.
constexpr float kHandBelowBomb = 0.5f;
// Arrow positions (world x) of the two driving steps.
constexpr float kArrowRight = 4;
constexpr float kArrowLeft = -4;

// Keeps the object's own z, so the z in a HandPath or in a vector passed here has no effect.
void PlaceAtWorld(Transform* t, Vector3 world) {
    if (!t) return;
    t->SetPosition({world.x, world.y, t->position().z});
}
}  // namespace

// ---- Life ----

void TutorialController::Start() {
    if (HudView* hud = HudView::current) hud->ShowAnnounceLocalized("TUTORIAL");
    enemyKilled = 0;
    SetAimStickShown(false);
}

void TutorialController::Update() {
    // Before the first step there is no task to show again.
    if (ended_ || step == kNoStep) return;
    // ShowText records the scheme and device it wrote for, so one change causes one refresh and
    // not one per frame.
    if (SchemeInUse() == shownScheme_ && Input::lastDevice() == shownDevice_) return;
    // Another scheme or device: the same task, told and shown for it.
    ShowText(task_);
    SetAimStickShown(step == 2);
    // Only hiding is done at once. A hand that is wanted again comes back with its next cycle,
    // which asks HandWanted anew.
    if (!HandWanted())
        if (HudView* hud = HudView::current) Helpers::alpha_zero(hud->TutorialHand());
}

void TutorialController::OnDestroy() {
    // Destroyed by its end, a skip, a quit or the scene's end: the HUD's hints run on the HUD's own
    // objects and would outlive the tutorial. The planes are its children and go with it.
    ClearTutorial(false);
}

void TutorialController::PlayerReady_FromPlayerController() {
    // Accepted only before the first step, so a repeated call can't throw a running tutorial back
    // to step 0.
    if (step != kNoStep) {
        Log::Line("State out of control: tutorial step " + std::to_string(step));
        return;
    }
    TutorialPhase(0);
}

void TutorialController::PlayerUsedBomb() {
    // TutorialPhase(7) moves step on at once, so a second bomb is logged here and can't run the
    // ending twice.
    if (step != 6) {
        Log::Line("State out of control: tutorial step " + std::to_string(step));
        return;
    }
    TutorialPhase(7);
}

void TutorialController::TutorialEnd() {
    // Skip and the timer of step 7 both lead here. The guard lets only the first of them, or an
    // earlier quit, report to the game controller, and the report comes last, after the clean-up.
    if (ended_) return;
    ClearTutorial(true);
    gameObject->scene()->Destroy(gameObject);
    if (GameController* gc = GameController::Current()) gc->TutorialEnded();
}

void TutorialController::ForceQuit_GameController() {
    if (ended_) return;
    ClearTutorial(true);
    gameObject->scene()->Destroy(gameObject);
    if (GameController* gc = GameController::Current()) gc->OnGameQuit();
}

void TutorialController::ClearTutorial(bool removeEnemies) {
    if (ended_) return;
    // Set before anything is torn down, so that a call arriving during the clean-up finds the
    // tutorial over. It also turns the later call from OnDestroy into a no-op after a normal end
    // or a quit.
    ended_ = true;
    DestroyCountdowns();
    AutoCheckers::Destroy(watch_);
    watch_.reset();
    // Removed without reward: a copy, since each removal edits the list.
    if (removeEnemies)
        for (Ref<NormalEnemyController> e : std::vector<Ref<NormalEnemyController>>(normalEnemyControllers))
            if (NormalEnemyController* enemy = e.get()) enemy->OutZoneDestroy();
    normalEnemyControllers.clear();
    HideHints();
    if (HudView* hud = HudView::current) {
        if (Text* t = hud->TutorialText()) t->gameObject->SetActive(false);
        hud->AllowTutorialBomb(false);
    }
    if (PlayerController* p = PlayerController::instance) p->DeactivateShoot_FromTutorial();
    // Asks for the stick back, but SetAimStickShown still keeps it hidden when the tank uses a
    // scheme other than 1.
    SetAimStickShown(true);
}

// ---- Steps ----

void TutorialController::TutorialPhase(int id) {
    if (ended_) return;
    if (id < 0 || id > kLastStep) {
        Log::Line("State out of control: tutorial step " + std::to_string(id));
        return;
    }
    // Set before the switch because HandWanted and Update read it while the step is being built.
    step = id;
    HudView* hud = HudView::current;
    PlayerController* player = PlayerController::instance;
    switch (id) {
        case 0:
            ArrowHint(kArrowRight);
            HandHint(0);
            ShowText("TUTORIAL0");
            if (player) player->ActivateMovement_FromTutorial();
            WaitFor([this] { return ArrowReached(true); }, 1);
            break;
        case 1:
            // Stops the hand cycle of step 0, which would otherwise go on moving the same image
            // against the new one. The watch isn't in this group; WaitFor replaces it.
            DestroyCountdowns();
            if (hud) Helpers::alpha_zero(hud->TutorialHand());
            ArrowHint(kArrowLeft);
            HandHint(1);
            ShowText("TUTORIAL1");
            WaitFor([this] { return ArrowReached(false); }, 2);
            break;
        case 2:
            // Must come before HandHint and StartSpawning, whose timers go into the same group.
            DestroyCountdowns();
            HideHints();
            HandHint(2);
            ShowText("TUTORIAL2");
            SetAimStickShown(true);
            if (player) player->ActivateShoot_FromTutorial();
            StartSpawning();
            // The count has to exceed enemyKillNum: with the default 4, the fifth kill moves on to
            // step 3.
            WaitFor([this] { return enemyKilled > enemyKillNum; }, 3);
            break;
        case 3:
            ShowText(nullptr);
            // Ends the spawn timer and the hand cycle of step 2 together. Enemies already in
            // flight stay.
            DestroyCountdowns();
            if (player) player->DeactivateShoot_FromTutorial();
            SetAimStickShown(false);
            if (hud) Helpers::alpha_zero(hud->TutorialHand());
            // Runs step 5 inside this call, so step is already 5 when the call for step 3 returns.
            TutorialPhase(5);
            break;
        case 4:
            DestroyCountdowns();
            Track(Countdowns::Function(
                this, [this] { TutorialPhase(5); }, 1));
            break;
        case 5: {
            DestroyCountdowns();
            // Step 6 starts when the button has faded in. Without a button, a plain timer of the
            // same length takes over, so the tutorial still moves on.
            if (Countdown* fade = hud ? hud->FadeInBombButton(kBombFadeTime) : nullptr) {
                Track(fade)->SetEasing(Easing::_0_Linear)->SetOwner(this)->SetCompleteFunction([this] {
                    TutorialPhase(6);
                });
            } else {
                Log::Line("Can't find the bomb button");
                Track(Countdowns::Function(
                    this, [this] { TutorialPhase(6); }, kBombFadeTime));
            }
            // Comes after the group was cleared, so this timer lives on through step 6 and keeps
            // planes coming until the bomb is used.
            StartSpawning();
            break;
        }
        case 6:
            // The group is deliberately left alone in this step: clearing it would stop the
            // spawning begun in step 5.
            HandHint(6);
            ShowText("TUTORIAL3");
            if (hud) {
                hud->AllowTutorialBomb(true);
                hud->ShowBombButton(true);
            }
            break;
        case 7: {
            if (hud) {
                Helpers::alpha_zero(hud->TutorialHand());
                hud->AllowTutorialBomb(false);
                hud->ShowBombButton(false);
            }
            ShowText(nullptr);
            // Stops the spawning and the flashing hand. It has to precede the end timer below,
            // which joins the same group and would be destroyed with them.
            DestroyCountdowns();
            // The bomb kills each enemy, and each death takes it off the list being walked: walk a copy.
            for (Ref<NormalEnemyController> e :
                 std::vector<Ref<NormalEnemyController>>(normalEnemyControllers))
                if (NormalEnemyController* enemy = e.get()) enemy->PlayerUseBomb_FromLevelController();
            if (hud) hud->ShowAnnounceLocalized("TUTORIAL COMPLETE");
            if (MyAudio* tracks = MyAudio::instance)
                if (Sound* win = tracks->win.get()) win->Play();
            Track(Countdowns::Function(
                this, [this] { TutorialEnd(); }, kEndDelay));
            break;
        }
    }
}

bool TutorialController::ArrowReached(bool right) const {
    HudView* hud = HudView::current;
    Image* arrow = hud ? hud->TutorialArrow() : nullptr;
    Transform* tank = PlayerController::instance->transform;
    if (!arrow || !tank) return false;
    // Compares with where the arrow stands now, and strictly: with the arrow at 4, a tank at x 4
    // hasn't passed it, one at 4.1 has. On the way back, with the arrow at -4, the tank must be
    // below -4.
    float x = tank->position().x, target = arrow->transform->position().x;
    return right ? x > target : x < target;
}

void TutorialController::WaitFor(Helpers::Bool condition, int next) {
    // Keeps one watch at a time; an old condition left running could still start its own next
    // step.
    AutoCheckers::Destroy(watch_);
    watch_ = AutoCheckers::AutoCheck(gameObject, std::move(condition), [this, next] { TutorialPhase(next); });
}

void TutorialController::StartSpawning() {
    // The timer first fires after a full period, so the first plane is sent directly: planes come
    // at 0, 0.5, 1 seconds and so on, until the group is cleared.
    SpawnEnemy();
    Track(Countdowns::Function(
              this, [this] { SpawnEnemy(); }, kSpawnPeriod))
        ->SetAutoRestart(true);
}

void TutorialController::SpawnEnemy() {
    if (ended_) return;
    if (!enemyPrefab) {
        Log::Line("Can't find prefab: tutorial enemy");
        return;
    }
    // Parented to the tutorial so that the enemy's list system and kill step can find it through
    // their parents.
    GameObject* g = Instantiate(enemyPrefab, transform);
    if (!g) return;
    if (EnemyController* enemy = g->GetComponent<EnemyController>())
        enemy->ManualStart();
    else
        Log::Line("Can't find EnemyController in " + g->name);
}

// ---- Hints ----

Countdown* TutorialController::Track(Countdown* c) {
    // Puts a countdown under the step's clean-up and hands it back, so that callers can go on
    // configuring it.
    if (c) countdowns.Add(c);
    return c;
}

void TutorialController::DestroyCountdowns() {
    countdowns.DestroyCountdowns();
}

int TutorialController::SchemeInUse() const {
    PlayerController* p = PlayerController::instance;
    return p ? p->currentControlId : 0;
}

bool TutorialController::HandWanted() const {
    InputDevice d = Input::lastDevice();
    if (d != InputDevice::Touch && d != InputDevice::Mouse) return false;
    // In step 2 under scheme 3 the player has no aiming gesture to copy, so the hand stays
    // transparent while its cycle runs on.
    return !(step == 2 && SchemeInUse() == 3);
}

void TutorialController::ShowText(const char* task) {
    // Only the pointer is kept for Update to use again, so a task must outlive the tutorial; the
    // steps pass string literals.
    task_ = task;
    shownScheme_ = SchemeInUse();
    // Recorded before the HUD is looked up, so Update sees the change as handled even when there
    // is no text to write to.
    shownDevice_ = Input::lastDevice();
    shownKey_ = task ? ControlTexts::TutorialKey(task, shownScheme_, shownDevice_) : std::string();
    HudView* hud = HudView::current;
    Text* text = hud ? hud->TutorialText() : nullptr;
    if (!text) return;
    text->gameObject->SetActive(true);
    // The text's function holds its own copy of the key, so it depends neither on this object nor
    // on later changes of shownKey_.
    if (task)
        LocalizedText::Follow(text, [key = shownKey_] { return ControlTexts::TutorialText(key); });
    else
        text->SetText("");
}

void TutorialController::HideHints() {
    // The fade isn't in the countdowns group, so DestroyCountdowns misses it. Left running, it
    // would bring the arrow back after it is hidden.
    Countdowns::Destroy(arrowFade_);
    arrowFade_.reset();
    HudView* hud = HudView::current;
    if (!hud) return;
    Helpers::alpha_zero(hud->TutorialHand());
    Helpers::alpha_zero(hud->TutorialArrow());
}

void TutorialController::ArrowHint(float x) {
    HudView* hud = HudView::current;
    Image* arrow = hud ? hud->TutorialArrow() : nullptr;
    if (!arrow) return;
    // A fade from the previous arrow hint would work on the same image as the new one.
    Countdowns::Destroy(arrowFade_);
    Helpers::alpha_zero(arrow);
    Vector3 p = arrow->transform->position();
    // Only x changes; the arrow keeps its height on the HUD.
    PlaceAtWorld(arrow->transform, {x, p.y, p.z});
    arrowFade_ = Countdowns::Fade(arrow, 1, kArrowFadeTime);
}

void TutorialController::HandHint(int hint) {
    switch (hint) {
        case 0:
        case 1: {
            // Scheme 2 drives to the finger, so the hand shows a touch on the ground and not on
            // the stick.
            const bool follow = SchemeInUse() == 2;
            const HandPath& path =
                hint == 0 ? (follow ? kHand0Follow : kHand0) : (follow ? kHand1Follow : kHand1);
            return HandCycle(path.start, path.direction * translateDistance, true);
        }
        // Step 2's enemy timer is in the group too: this cycle never clears it.
        case 2: {
            // The aiming stick's area in the two-stick scheme, else the sky the pointer aims at.
            const HandPath& path = SchemeInUse() == 1 ? kHand2 : kHand2Sky;
            return HandCycle(path.start, path.direction * translateDistance, false);
        }
        case 6:
            return HandFlash();
        default:
            Log::Line("Can't find hand hint " + std::to_string(hint));
    }
}

// One cycle fades the hand in while shrinking it to normal size, slides it, fades it out while
// enlarging it, then pauses and starts again. With the default times that is 0.4 + 0.9 + 0.4 + 1 =
// 2.7 seconds. Each stage starts from the completion of the one before, so destroying the group
// breaks the chain.
void TutorialController::HandCycle(Vector3 start, Vector3 slide, bool destroyGroup) {
    HudView* hud = HudView::current;
    Image* hand = hud ? hud->TutorialHand() : nullptr;
    if (!hand || ended_) return;
    Transform* t = hand->transform;
    // Every cycle returns to the start point, so the slides don't add up.
    PlaceAtWorld(t, start);
    t->localScale = {localScaleFactor, localScaleFactor, 1};
    Helpers::alpha_zero(hand);
    // The target is chosen anew in each cycle. When no hand is wanted it stays at 0 and the cycle
    // runs unseen, ready to show the hand after a change of device.
    Track(Countdowns::Fade(hand, HandWanted() ? 1.f : 0.f, handScaleTime));
    Ref<Image> handRef = hand;
    Track(Countdowns::Scale(t, Vector3{1, 1, 1}, handScaleTime))
        ->SetOwner(this)
        ->SetCompleteFunction([this, handRef, start, slide, destroyGroup] {
            Image* h = handRef.get();
            // The image belongs to the HUD and may be gone by now; the chain then simply ends.
            if (!h) return;
            // Clears the finished stage out of the group. This is allowed only where the group
            // holds nothing but the hand's countdowns, as in steps 0 and 1.
            if (destroyGroup) DestroyCountdowns();
            Track(Countdowns::Translate(h->transform, slide, handTranslateTime))
                ->SetEasing(Easing::_0_Linear)
                ->SetOwner(this)
                ->SetCompleteFunction([this, handRef, start, slide, destroyGroup] {
                    Image* h2 = handRef.get();
                    if (!h2) return;
                    if (destroyGroup) DestroyCountdowns();
                    Track(Countdowns::Fade(h2, 0, handScaleTime))->SetInOut(Easing::In);
                    Track(Countdowns::Scale(h2->transform, Vector3{localScaleFactor, localScaleFactor, 1},
                                            handScaleTime))
                        ->SetInOut(Easing::In)
                        ->SetOwner(this)
                        ->SetCompleteFunction([this, start, slide, destroyGroup] {
                            if (destroyGroup) DestroyCountdowns();
                            Track(Countdowns::Function(
                                this,
                                [this, start, slide, destroyGroup] { HandCycle(start, slide, destroyGroup); },
                                kHintPause));
                        });
                });
        });
}

// Blinks the hand below the bomb button without sliding it: 0.4 seconds in, 0.4 out and a pause of
// 1 by default. It never clears the group, because the spawn timer of step 5 is in it.
void TutorialController::HandFlash() {
    HudView* hud = HudView::current;
    Image* hand = hud ? hud->TutorialHand() : nullptr;
    Transform* bomb = hud ? hud->BombPosition() : nullptr;
    if (!hand || ended_) return;
    // Read at each flash, so the hand follows the button if it moves.
    if (bomb) PlaceAtWorld(hand->transform, bomb->position() - Vector3{0, kHandBelowBomb, 0});
    // The cycle of step 2 can be cut off at any moment and leave the hand enlarged.
    hand->transform->localScale = {1, 1, 1};
    Helpers::alpha_zero(hand);
    Ref<Image> handRef = hand;
    Track(Countdowns::Fade(hand, HandWanted() ? 1.f : 0.f, handScaleTime))
        ->SetOwner(this)
        ->SetCompleteFunction([this, handRef] {
            Image* h = handRef.get();
            if (!h) return;
            Track(Countdowns::Fade(h, 0, handScaleTime))
                ->SetInOut(Easing::In)
                ->SetOwner(this)
                ->SetCompleteFunction([this] {
                    Track(Countdowns::Function(
                        this, [this] { HandFlash(); }, kHintPause));
                });
        });
}

void TutorialController::SetAimStickShown(bool shown) {
    HudView* hud = HudView::current;
    Joystick* stick = hud ? hud->GunJoystick() : nullptr;
    if (!stick) return;
    stick->Reset();
    // The stick belongs to the two-stick scheme: another scheme chosen meanwhile keeps it hidden.
    PlayerController* p = PlayerController::instance;
    // Only a request to show is overruled; hiding works under every scheme. Without a tank the
    // request stands as given.
    if (shown && p && p->currentControlId != 1) shown = false;
    stick->gameObject->SetActive(shown);
}

// ---- Practice enemies ----

TutorialController* TutorialListSystem::Owner() const {
    // The parent comes first, so an enemy reports to the tutorial that cloned it; the game
    // controller's tutorial is the fallback for one outside that tree.
    if (TutorialController* t = gameObject->GetComponentInParent<TutorialController>()) return t;
    GameController* gc = GameController::Current();
    return gc ? gc->tutorialController.get() : nullptr;
}

void TutorialListSystem::AddList() {
    TutorialController* t = Owner();
    NormalEnemyController* enemy = controller.get();
    if (!t || !enemy) return;
    t->normalEnemyControllers.push_back(enemy);
}

// Returns true only when an entry was erased, so a second call for the same enemy gives false.
// Erasing shifts the list, which is why loops that kill or remove enemies walk a copy.
bool TutorialListSystem::TryRemoveList() {
    TutorialController* t = Owner();
    NormalEnemyController* enemy = controller.get();
    if (!t || !enemy) return false;
    auto& list = t->normalEnemyControllers;
    auto it = std::find_if(list.begin(), list.end(),
                           [enemy](const Ref<NormalEnemyController>& r) { return r.get() == enemy; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Only raises the count. The watch of step 2 reads it later, so the step doesn't change in the
// middle of an enemy's death.
void EnemyKilledTutorialExecutor::Execute() {
    TutorialController* t = gameObject->GetComponentInParent<TutorialController>();
    if (!t)
        if (GameController* gc = GameController::Current()) t = gc->tutorialController.get();
    if (t) t->OneEnemyKilled();
}
