#include "bot/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossGunWindUp.h"
#include "components/TriggerSystem.h"
#include "core/GameController.h"
#include "data/GameStatsController.h"
#include "data/Progress.h"
#include "level/InstantiateTypes.h"
#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "player/ControlSchemeChooser.h"
#include "player/GunLead.h"
#include "player/PlayerActivator.h"
#include "player/PlayerController.h"

using State = GameController::State;

namespace {
// Every active object below `t` (itself included), depth first.
template <class Fn>
void WalkActive(Transform* t, Fn&& fn) {
    if (!t->gameObject->activeInHierarchy()) return;
    fn(t->gameObject);
    for (Transform* c : t->children()) WalkActive(c, fn);
}

bool Playing(State s) {
    return s == State::INGAME || s == State::TUTORIAL;
}
}  // namespace

// The bot plays the stored scheme: the devices its injected keys, taps and sticks stand for must not
// re-pick it.
void AutoPlayer::PrepareReplay(uint8_t flags) {
    ControlSchemeChooser::following = (flags & kReplayOfTheBot) == 0;
}

void AutoPlayer::OnEnable() {
    ControlSchemeChooser::following = false;
}

void AutoPlayer::OnDisable() {
    StopPlaying();
    ControlSchemeChooser::following = true;
}

void AutoPlayer::Update() {
    GameController* gc = GameController::Current();
    if (!gc) return;
    const int state = int(gc->state);
    if (state != lastState_) {
        // A mission ends on the result pop-ups.
        if ((gc->state == State::FINISHLEVEL || gc->state == State::GAMEOVER) &&
            lastState_ == int(State::INGAME))
            ++missionsEnded_;
        lastState_ = state;
        sincePress_ = 0;
    }
    sincePress_ += Time::unscaledDeltaTime();
    sinceBomb_ += Time::unscaledDeltaTime();
    if (Playing(gc->state)) {
        Play();
        // The tutorial is skipped as a returning player would, confirming when asked.
        if (gc->state == State::TUTORIAL && sincePress_ > 1.5f) PressFirstOf({"QuitButton", "SkipButton"});
        return;
    }
    StopPlaying();
    UseScreens();
}

void AutoPlayer::UseScreens() {
    GameController* gc = GameController::Current();
    if (sincePress_ < pressInterval) return;
    bool done = missionsToPlay > 0 && missionsEnded_ >= missionsToPlay;
    switch (gc->state) {
        case State::MENU:
        case State::CONTINUEPOPUP:
            if (done) break;
            if (survival)
                PressFirstOf({"CancelButton", "SurvivalButton"});
            else
                PressFirstOf({"ContinueButton", "MissionButton"});
            return;
        case State::BRIEFING:
            PressFirstOf({"GoButton"});
            return;
        case State::SHOP:
            // The mission is saved by now: a run that has played its missions ends here.
            if (done) break;
            // Points go to the offered skills in order, as a player in a hurry would spend them (an
            // Increase button takes presses only while it can raise its skill); then Go.
            PressFirstOf({"Increase", "GoButton"});
            return;
        case State::SHOP_WARNING:
            PressFirstOf({"OkButton"});
            return;
        case State::FINISHLEVEL:
            if (sincePress_ < resultReadTime) return;
            // Continue saves the mission, so it is pressed even when the run is over.
            PressFirstOf({"LaterButton", "ContinueButton"});
            return;
        case State::GAMEOVER:
            if (sincePress_ < resultReadTime) return;
            if (done || !retryAfterGameOver) break;
            PressFirstOf({"RetryButton"});
            return;
        case State::END:
            if (done) break;
            PressFirstOf({"MainButton"});
            return;
        case State::PAUSE:
            PressFirstOf({"ResumeButton"});
            return;
        case State::OPTION:
        case State::OPTION_IN_MENU:
            PressFirstOf({"OkButton"});
            return;
        default:
            return;
    }
    // Nothing more to do: the run ends here.
    if (done || gc->state == State::GAMEOVER || gc->state == State::END) {
        Log::Line("Autoplay: done after " + std::to_string(missionsEnded_) + " mission(s)");
        Application::Quit();
        SetEnabled(false);
    }
}

bool AutoPlayer::PressFirstOf(const std::vector<const char*>& names) {
    Scene* scene = gameObject->scene();
    for (const char* name : names) {
        Button* found = nullptr;
        for (GameObject* root : scene->roots()) {
            WalkActive(root->transform, [&](GameObject* g) {
                if (found || g->name != name) return;
                auto* b = g->GetComponent<Button>();
                if (b && b->enabled() && b->IsInteractable()) found = b;
            });
            if (found) break;
        }
        if (!found) continue;
        Input::InjectTap(0, found->screenCenter());
        lastPressed_ = name;
        sincePress_ = 0;
        return true;
    }
    return false;
}

namespace {
// What a player learns from one touch: whether any contact list of this body reacts to the tank.
bool HurtsOnTouch(GameObject* g, std::vector<TriggerSystem*>& scratch) {
    scratch.clear();
    g->GetComponents(scratch);
    auto namesTank = [](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), "Player") != list.end();
    };
    for (TriggerSystem* triggers : scratch)
        for (const std::vector<TriggerCombo>* combos : {&triggers->enter, &triggers->stay})
            for (const TriggerCombo& c : *combos)
                if (namesTank(c.names) || namesTank(c.tags)) return true;
    return false;
}

// The world box of `g` as it can be touched or hit: all its enabled colliders. False when none is on
// (not in play yet: moving in, underground).
bool BodyBox(GameObject* g, std::vector<Collider2D*>& scratch, Bounds2D& box) {
    scratch.clear();
    g->GetComponents(scratch);
    bool found = false;
    for (Collider2D* c : scratch) {
        if (!c->enabled()) continue;
        Bounds2D b = c->bounds();
        if (!found) {
            box = b;
        } else {
            box.min = {std::min(box.min.x, b.min.x), std::min(box.min.y, b.min.y)};
            box.max = {std::max(box.max.x, b.max.x), std::max(box.max.y, b.max.y)};
        }
        found = true;
    }
    return found;
}

BotBrain::Threat BoxThreat(const Bounds2D& box, Vector2 velocity, Vector2 acceleration) {
    const float radius = 0.1f;
    Vector2 half = box.size() * 0.5f;
    BotBrain::Threat t{box.center(), velocity, radius};
    t.extent = {std::max(0.f, half.x - radius), std::max(0.f, half.y - radius)};
    t.acceleration = acceleration;
    return t;
}
}  // namespace

void AutoPlayer::Look(float tankY) {
    // Room for a busy screen's threats, so that looking at one does not allocate.
    if (threats_.capacity() == 0) threats_.reserve(256);
    threats_.clear();
    targets_.clear();
    motion_.Begin(Time::time());
    Scene* scene = gameObject->scene();
    const PlayZone& zone = BaseGameController::instance->playZone;
    for (GameObject* root : scene->roots()) {
        WalkActive(root->transform, [&](GameObject* g) {
            if (const BossGunWindUp* windUp = g->GetComponent<BossGunWindUp>()) SeeWindUp(*windUp);
            const std::string& tag = g->tag;
            if (tag == "Warning") {
                Vector3 w = g->transform->position();
                float watched;
                motion_.Track(g, {w.x, w.y}, {0, 0}, nullptr, &watched);
                if (Noticed(watched)) SeeWarning(g, tankY);
                return;
            }
            if (tag != "EnemyBullet" && tag != "Enemy" && tag != "Item" && tag != "Hazard") return;
            Vector3 p3 = g->transform->position();
            Vector2 p{p3.x, p3.y};
            if (p.x < zone.left - 1 || p.x > zone.right + 1 || p.y > zone.top + 1 || p.y < zone.bottom - 1)
                return;
            if (tag == "EnemyBullet") {
                float watched;
                Vector2 v = motion_.Track(g, p, {0, -5}, nullptr, &watched);
                if (Noticed(watched)) threats_.push_back({p, v, 0.35f});
            } else if (tag == "Item") {
                targets_.push_back({p, 2.5f, motion_.Track(g, p, {0, -2})});
            } else if (tag == "Hazard") {
                // Deadly to touch but nothing to shoot: the wrecking ball.
                Bounds2D box;
                Vector2 a;
                Vector2 v = motion_.Track(g, p, {0, 0}, &a);
                if (BodyBox(g, colliders_, box)) threats_.push_back(BoxThreat(box, v, a));
            } else {
                LookAtEnemy(g, p, tankY);
            }
        });
    }
    motion_.End();
}

// A warning drawn on the road (where something is about to come down) is kept clear of, across its
// whole drawn width, for as long as it shows.
void AutoPlayer::SeeWarning(GameObject* g, float tankY) {
    auto* sprite = g->GetComponent<SpriteRenderer>();
    Vector2 c[4];
    if (!sprite || !sprite->WorldCorners(c)) return;
    float left = std::min({c[0].x, c[1].x, c[2].x, c[3].x}),
          right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    threats_.push_back(BotBrain::RoadWarning(left, right, tankY));
}

// A gun whose muzzle glows will fire along the line it holds: the bot clears that line in time.
void AutoPlayer::SeeWindUp(const BossGunWindUp& windUp) {
    if (!windUp.charging()) return;
    Vector3 muzzle = windUp.transform->position();
    threats_.push_back(BotBrain::WindUpShot({muzzle.x, muzzle.y}, windUp.transform->rotationZ(),
                                            windUp.timeLeft(), windUpShotSpeed, windUpShotWidth));
}

void AutoPlayer::LookAtEnemy(GameObject* g, Vector2 p, float tankY) {
    const PlayZone& zone = BaseGameController::instance->playZone;
    Vector2 a;
    Vector2 v = motion_.Track(g, p, {0, 0}, &a);
    Bounds2D box;
    if (!BodyBox(g, colliders_, box)) return;  // not in play yet (moving in, underground)
    // Only what rams or crushes the tank is to be avoided, as big as it is, wherever it is now: a head
    // falling from the top of the screen is judged by where it is going.
    // Its sideways pull is left out: a body that homes on the tank follows wherever the tank goes, so
    // only the fall is worth predicting.
    if (HurtsOnTouch(g, triggers_)) threats_.push_back(BoxThreat(box, v, {0, a.y}));
    if (p.y > zone.bottom + 2) {
        // Lower ones first, but never worth what an item is (items are told apart by their value). One
        // close over the tank is shot from where the tank is: standing under it is no gain.
        float value = std::min(kMaxEnemyValue, 0.6f + 0.1f * (zone.top - p.y));
        targets_.push_back({p, value, v, p.y < tankY + kCloseOver});
    } else if (box.max.y + 0.1f > tankY + gunHeight) {
        // Low enough to drive on the ground, high enough for the level gun's line.
        targets_.push_back(
            {{box.center().x, std::max(box.center().y, tankY + gunHeight)}, 0.6f, v, true, true});
    }
}

Vector2 AutoPlayer::ChooseAim(Vector2 tank, float& speedX, bool& ground) const {
    Vector2 aim{tank.x, tank.y + 10};
    speedX = 0;
    ground = false;
    float bestAim = 1e30f;
    for (const BotBrain::Target& t : targets_) {
        if (t.value > 2) continue;  // items are caught, not shot
        float dx = std::fabs(t.position.x - tank.x);
        float score;
        if (t.ground) {
            // A ground unit coming along the road is shot first while it is near; far ones wait.
            if (dx > kGroundAimRange) continue;
            score = dx - kGroundAimRange;
        } else {
            if (t.position.y <= tank.y + 0.5f) continue;
            score = dx + 0.5f * (t.position.y - tank.y);
        }
        if (score >= bestAim) continue;
        bestAim = score;
        // Lead the shot: where the enemy will be when a bullet gets there.
        Vector2 at = t.position;
        for (int i = 0; i < 3; ++i) {
            float ddx = at.x - tank.x, ddy = at.y - tank.y;
            float flight = std::sqrt(ddx * ddx + ddy * ddy) / bulletSpeed;
            at = t.position + t.velocity * flight;
        }
        aim = at;
        speedX = t.velocity.x;
        ground = t.ground;
    }
    return aim;
}

void AutoPlayer::Play() {
    PlayerController* tank = PlayerController::instance;
    Transform* tankTransform = PlayerController::instance->transform;
    if (!tank || !tankTransform || tank->playerState != PlayerController::PlayerState::ACTION) {
        StopPlaying();
        return;
    }
    Vector3 tp = tankTransform->position();
    Look(tp.y);
    const PlayZone& zone = BaseGameController::instance->playZone;
    BotBrain::Situation s;
    s.tankX = tp.x;
    s.tankY = tp.y;
    s.minX = zone.left + 0.8f;
    s.maxX = zone.right - 0.8f;
    // How fast the tank really drives, as seen while a key is held.
    if ((leftHeld_ || rightHeld_) && sawTank_) {
        float seen = std::fabs(tp.x - lastTankX_) / std::max(1e-4f, Time::deltaTime());
        // Slowing into a side limit is not the tank's speed.
        if (seen > std::max(0.5f, 0.6f * tankSpeed_) && seen < 20)
            tankSpeed_ = 0.9f * tankSpeed_ + 0.1f * seen;
    }
    lastTankX_ = tp.x;
    sawTank_ = true;
    s.tankSpeed = tankSpeed_;
    s.threats = &threats_;
    s.targets = &targets_;
    s.hasPlan = hasPlan_;
    s.plannedX = decision_.targetX;
    sinceDecision_ += Time::deltaTime();
    sinceTurnabout_ += Time::deltaTime();
    if (sinceDecision_ >= reactionTime) {
        sinceDecision_ = 0;
        TakeDecision(BotBrain::Decide(s), tp.x);
        // The enemy to shoot: the nearest one above the tank, lower ones first; a ground unit near by first.
        aim_ = WithAimError(ChooseAim({tp.x, tp.y}, aimSpeedX_, aimGround_), {tp.x, tp.y});
    } else {
        decision_.bomb = false;  // a held decision presses the bomb only once
    }
    const BotBrain::Decision& d = decision_;
    const Vector2 aim = aim_;
    const float aimSpeedX = aimSpeedX_;
    const GameStatsController* stats = GameStatsController::Instance();
    const int scheme = stats ? stats->config.touchId : 1;
    if (scheme == 2) {
        // Direct touch: the tank runs to the finger and the gun points at it.
        Camera* camera = Camera::main();
        if (camera) {
            Vector3 screen = camera->WorldToScreenPoint({d.targetX, std::max(aim.y, tp.y + 3), 0});
            Input::InjectTouch(1, touching_ ? TouchPhase::Moved : TouchPhase::Began, {screen.x, screen.y});
            touching_ = true;
        }
    } else {
        SteerTowards(d.targetX, tp.x);
        // Scheme 1 fires while the aim stick is held (a gamepad's right stick); scheme 3 aims by itself.
        Vector2 dir{aim.x - tp.x, aim.y - tp.y};
        if (aimGround_) {
            // A ground unit is shot with the gun level: its fan spreads about the line of the hull, and
            // any lift would carry the shots over a low hull.
            dir = {aim.x >= tp.x ? 1.f : -1.f, 0};
        } else if (InstantiateTypeMultirays* fan = tank->gunPattern.get()) {
            // One bullet of the gun's fan on the enemy, the rest of the fan ahead of it.
            dir = GunLead::DirectionForFan(dir, fan->rays, fan->angleBetweenRays, aimSpeedX);
        }
        float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        if (scheme == 1 && len > 0.01f) {
            Input::InjectRightStick({dir.x / len, dir.y / len});
            aiming_ = true;
        }
    }
    Progress* progress = GameStatsController::TempProgress();
    if (d.bomb && sinceBomb_ > 2.5f && progress && progress->bomb > 0) {
        Input::InjectAction(InputAction::Bomb, true);
        Input::InjectAction(InputAction::Bomb, false);
        sinceBomb_ = 0;
    }
}

void AutoPlayer::TakeDecision(const BotBrain::Decision& next, float tankX) {
    const float dead = 0.2f;
    const bool turnsAbout = hasPlan_ && (next.targetX - tankX) * (decision_.targetX - tankX) < 0 &&
                            std::fabs(next.targetX - tankX) > dead &&
                            std::fabs(decision_.targetX - tankX) > dead;
    if (turnsAbout && sinceTurnabout_ < mindChangeTime) {
        // Still set on the way just taken: only the bomb is not held back.
        decision_.bomb = next.bomb;
        return;
    }
    if (turnsAbout) sinceTurnabout_ = 0;
    decision_ = next;
    hasPlan_ = true;
}

Vector2 AutoPlayer::WithAimError(Vector2 aim, Vector2 tank) {
    if (aimSpread <= 0) return aim;
    float a = DrawNormal() * aimSpread * Mathf::Deg2Rad;
    float c = std::cos(a), sn = std::sin(a);
    Vector2 d{aim.x - tank.x, aim.y - tank.y};
    return {tank.x + d.x * c - d.y * sn, tank.y + d.x * sn + d.y * c};
}

float AutoPlayer::DrawNormal() {
    if (!drawSeeded_) {
        drawState_ = seed;
        drawSeeded_ = true;
    }
    // splitmix64: two uniform draws in (0, 1], then Box-Muller.
    auto uniform = [this] {
        uint64_t z = (drawState_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return (float(z >> 40) + 1.f) / 16777216.f;
    };
    float u1 = uniform(), u2 = uniform();
    return std::sqrt(-2.f * std::log(u1)) * std::cos(2.f * float(M_PI) * u2);
}

void AutoPlayer::SteerTowards(float targetX, float tankX) {
    const float dead = 0.2f;
    HoldKey(KeyCode::RightArrow, targetX > tankX + dead);
    HoldKey(KeyCode::LeftArrow, targetX < tankX - dead);
}

void AutoPlayer::HoldKey(KeyCode key, bool down) {
    bool& held = key == KeyCode::LeftArrow ? leftHeld_ : rightHeld_;
    if (held == down) return;
    held = down;
    // The steer actions, whatever keys the player bound to them.
    Input::InjectAction(key == KeyCode::LeftArrow ? InputAction::SteerLeft : InputAction::SteerRight, down);
}

void AutoPlayer::StopPlaying() {
    hasPlan_ = false;
    HoldKey(KeyCode::LeftArrow, false);
    HoldKey(KeyCode::RightArrow, false);
    if (aiming_) Input::InjectRightStick({0, 0});
    aiming_ = false;
    if (touching_) Input::InjectTouch(1, TouchPhase::Ended, {0, 0});
    touching_ = false;
}
