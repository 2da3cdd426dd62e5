#include "bot/AutoPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/GameController.h"
#include "data/Progress.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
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

bool Playing(State s) { return s == State::INGAME || s == State::TUTORIAL; }
}  // namespace

void AutoPlayer::OnDisable() { StopPlaying(); }

void AutoPlayer::Update() {
    GameController* gc = gameController();
    if (!gc) return;
    const int state = int(gc->state);
    if (state != lastState_) {
        // A mission ends on the result pop-ups.
        if ((gc->state == State::FINISHLEVEL || gc->state == State::GAMEOVER) && lastState_ == int(State::INGAME))
            ++missionsEnded_;
        lastState_ = state;
        sincePress_ = 0;
    }
    sincePress_ += Time::unscaledDeltaTime();
    sinceBomb_ += Time::unscaledDeltaTime();
    if (Playing(gc->state)) {
        Play();
        // The tutorial is skipped as a returning player would.
        if (gc->state == State::TUTORIAL && sincePress_ > 1.5f) PressFirstOf({"SkipButton"});
        return;
    }
    StopPlaying();
    UseScreens();
}

void AutoPlayer::UseScreens() {
    GameController* gc = gameController();
    if (sincePress_ < pressInterval) return;
    bool done = missionsToPlay > 0 && missionsEnded_ >= missionsToPlay;
    switch (gc->state) {
        case State::MENU:
        case State::CONTINUEPOPUP:
            if (done) break;
            PressFirstOf({"ContinueButton", "MissionButton"});
            return;
        case State::BRIEFING:
            PressFirstOf({"GoButton"});
            return;
        case State::SHOP:
            // Spend every point first, one press at a time, then go.
            if (!PressFirstOf({"Increase"})) PressFirstOf({"GoButton"});
            return;
        case State::SHOP_WARNING:
            PressFirstOf({"OkButton"});
            return;
        case State::FINISHLEVEL:
            if (done) break;
            PressFirstOf({"LaterButton", "ContinueButton"});
            return;
        case State::GAMEOVER:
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
    if (done || gc->state == State::GAMEOVER) {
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

Vector2 AutoPlayer::EstimateVelocity(GameObject* g, Vector2 position, Vector2 fallback) {
    Vector2 v = fallback;
    const uint64_t frame = Time::frameCount();
    for (const Seen& s : seen_)
        if (s.object == g) {
            float dt = float(frame - s.frame) * Time::unscaledDeltaTime();
            if (dt > 0 && Time::timeScale() > 0) v = (position - s.position) * (1.f / (dt * Time::timeScale()));
            break;
        }
    seenNext_.push_back({g, position, frame});
    return v;
}

void AutoPlayer::Look(float tankY) {
    threats_.clear();
    targets_.clear();
    seenNext_.clear();
    Scene* scene = gameObject->scene();
    const PlayZone& zone = playZone();
    for (GameObject* root : scene->roots()) {
        WalkActive(root->transform, [&](GameObject* g) {
            const std::string& tag = g->tag;
            if (tag != "EnemyBullet" && tag != "Enemy" && tag != "Item") return;
            Vector3 p3 = g->transform->position();
            Vector2 p{p3.x, p3.y};
            if (p.x < zone.left - 1 || p.x > zone.right + 1 || p.y > zone.top + 1 || p.y < zone.bottom - 1) return;
            if (tag == "EnemyBullet") {
                threats_.push_back({p, EstimateVelocity(g, p, {0, -5}), 0.35f});
            } else if (tag == "Item") {
                targets_.push_back({p, 2.5f});
            } else {
                Vector2 v = EstimateVelocity(g, p, {0, 0});
                // Low enemies can ram the tank; higher ones are what the gun is for.
                if (p.y < tankY + 2.5f) threats_.push_back({p, v, 0.7f});
                if (p.y > zone.bottom + 2) targets_.push_back({p, 0.6f + 0.1f * (zone.top - p.y)});
            }
        });
    }
    std::swap(seen_, seenNext_);
}

void AutoPlayer::Play() {
    PlayerController* tank = playerController();
    Transform* tankTransform = playerTransform();
    if (!tank || !tankTransform || tank->playerState != PlayerController::PlayerState::ACTION) {
        StopPlaying();
        return;
    }
    Vector3 tp = tankTransform->position();
    Look(tp.y);
    const PlayZone& zone = playZone();
    BotBrain::Situation s;
    s.tankX = tp.x;
    s.tankY = tp.y;
    s.minX = zone.left + 0.8f;
    s.maxX = zone.right - 0.8f;
    s.tankSpeed = tank->moveSpeed > 0 ? tank->moveSpeed : 5;
    s.threats = &threats_;
    s.targets = &targets_;
    BotBrain::Decision d = BotBrain::Decide(s);
    SteerTowards(d.targetX, tp.x);
    Progress* progress = tempProgress();
    if (d.bomb && sinceBomb_ > 2.5f && progress && progress->bomb > 0) {
        Input::InjectKey(KeyCode::Space, true);
        Input::InjectKey(KeyCode::Space, false);
        sinceBomb_ = 0;
    }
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
    Input::InjectKey(key, down);
}

void AutoPlayer::StopPlaying() {
    HoldKey(KeyCode::LeftArrow, false);
    HoldKey(KeyCode::RightArrow, false);
}
