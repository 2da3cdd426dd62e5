/*
 * Plays animation clips as the states of a small state machine. Each Tick advances the time, fires
 * the events passed on the way, takes at most one transition and then writes the pose to sprites,
 * transforms and custom setters. Curve targets are looked up once by Rebind and kept in bindings_,
 * which runs parallel to clips_. State changes go through Enter, whose counter and flag tell a
 * running Tick that an event callback has switched state.
 */
#include "platform/render/Animator.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Before the first event at 0, so that entering a state fires the events at its very start.
constexpr float kBeforeStart = -1e-4f;

// Walks one child name at a time: "Arm/Hand" finds Arm, then Hand below it. An empty path gives
// the root itself, and a missing part gives null.
Transform* FindPath(Transform* root, std::string_view path) {
    Transform* t = root;
    while (t && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        t = t->Find(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return t;
}
}  // namespace

AnimationClip& Animator::AddClip(AnimationClip clip) {
    if (clip.length <= 0) {
        Log::Line("Animator: clip " + clip.name + " has no length; using 1 second");
        // The length is a divisor in normalizedTime, FireEvents and ApplyPose, so it must be above
        // zero.
        clip.length = 1;
    }
    clips_.push_back(std::move(clip));
    // Both lists grow together because ClipIndex is used to index bindings_ too.
    bindings_.emplace_back();
    if (bound_) BindClip(clips_.back(), bindings_.back());
    return clips_.back();
}

void Animator::AddBool(std::string name, bool defaultValue) {
    // Declaring an existing name again turns it into a bool and resets its value; AddTrigger
    // leaves an existing parameter as it is.
    if (Param* p = FindParam(name, false)) {
        p->type = ParamType::Bool;
        p->value = p->defaultValue = defaultValue;
        return;
    }
    params_.push_back({std::move(name), ParamType::Bool, defaultValue, defaultValue});
}

void Animator::AddTrigger(std::string name) {
    if (FindParam(name, false)) return;
    params_.push_back({std::move(name), ParamType::Trigger, false, false});
}

AnimatorStateTransition& Animator::AddTransition(AnimatorStateTransition t) {
    // A transition with nothing to wait for would fire every frame: it waits for the end of the clip.
    if (t.conditions.empty() && !t.hasExitTime) {
        t.hasExitTime = true;
        t.exitTime = 1;
    }
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

void Animator::BindClip(const AnimationClip& clip, std::vector<Bound>& out) {
    out.clear();
    for (const AnimationCurveBinding& b : clip.curves) {
        Bound bound;
        if (b.property != AnimatedProperty::Custom) {
            Transform* t = FindPath(transform, b.path);
            if (!t) {
                Log::Line("Animator: clip " + clip.name + " of " + gameObject->name +
                          " animates a missing child " + b.path);
            } else {
                bound.target = t->gameObject;
                bound.sprite = t->gameObject->GetComponent<SpriteRenderer>();
            }
        }
        // Custom curves and missing children get an empty entry too, so that entry i still belongs
        // to curve i.
        out.push_back(bound);
    }
}

void Animator::Rebind() {
    bound_ = true;
    frameTarget_ = gameObject->GetComponent<SpriteRenderer>();
    for (size_t i = 0; i < clips_.size(); ++i) BindClip(clips_[i], bindings_[i]);
}

const Animator::Param* Animator::FindParam(std::string_view name) const {
    for (const Param& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

// Logs each missing name once, since transitions may ask for it on every tick. The const overload
// stays silent for GetBool and HasParameter.
Animator::Param* Animator::FindParam(std::string_view name, bool logMissing) {
    for (Param& p : params_)
        if (p.name == name) return &p;
    if (logMissing) {
        for (const std::string& n : loggedMissing_)
            if (n == name) return nullptr;
        loggedMissing_.emplace_back(name);
        Log::Line("Animator: parameter '" + std::string(name) + "' does not exist on " + gameObject->name);
    }
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, true)) p->value = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name);
    return p && p->value;
}

void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, true)) p->value = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, true)) p->value = false;
}

bool Animator::HasParameter(std::string_view name) const {
    return FindParam(name) != nullptr;
}

AnimationClip* Animator::FindClip(std::string_view name) {
    for (AnimationClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

int Animator::ClipIndex(const AnimationClip* clip) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (&clips_[i] == clip) return int(i);
    return -1;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

float Animator::normalizedTime() const {
    // Time is not wrapped for looping clips, so this passes 1: time 5 in a clip of length 2 gives
    // 2.5. An exit time of 1 therefore stays met after the first lap.
    return current_ ? time_ / current_->length : 0;
}

void Animator::Enter(AnimationClip* clip, float time) {
    current_ = clip;
    time_ = time;
    justEntered_ = true;
    // Counts re-entry into the same clip as well, which comparing current_ would miss.
    ++entries_;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    AnimationClip* clip = FindClip(state);
    if (!clip) {
        Log::Line("Animator: no state " + std::string(state) + " on " + gameObject->name);
        return;
    }
    // A start of 0.5 in a clip of length 2 sets the time to 1; negative starts become 0.
    Enter(clip, std::max(normalizedTime, 0.f) * clip->length);
    if (bound_) ApplyPose();
}

// Puts parameters back to their defaults, which also clears pending triggers, and falls back to
// the first clip when the default state is unset or missing. With no clips current_ stays null and
// Tick does nothing.
void Animator::Restart() {
    for (Param& p : params_) p.value = p.defaultValue;
    AnimationClip* start = defaultState.empty() ? nullptr : FindClip(defaultState);
    if (!start && !defaultState.empty())
        Log::Line("Animator: no default state " + defaultState + " on " + gameObject->name);
    if (!start && !clips_.empty()) start = &clips_.front();
    current_ = nullptr;
    if (start) Enter(start, 0);
}

void Animator::Awake() {
    Rebind();
}

void Animator::OnEnable() {
    Restart();
    if (current_) ApplyPose();
}

void Animator::Update() {
    Tick(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Fires events in the window after `from` up to and including `to`, so consecutive ticks neither
// skip nor repeat one. Events run in list order, not time order, and all laps of one event come
// before the next event. A non-looping clip resting at its end has an empty window and fires
// nothing more.
void Animator::FireEvents(float from, float to) {
    if (!current_ || current_->events.empty() || to <= from) return;
    const uint64_t entry = entries_;
    const float L = current_->length;
    // Index loop: an event may add clips or change state; a state change ends this pass.
    for (size_t i = 0; i < current_->events.size(); ++i) {
        // An event placed past the end fires at the end.
        const float te = std::clamp(current_->events[i].time, 0.f, L);
        if (current_->loop) {
            // Checks every lap the window touches. With length 2, an event at 0.5 and a window
            // from 1.9 to 4.6, laps 0 to 2 give 0.5, 2.5 and 4.5, and the last two fire.
            long k0 = long(std::floor(from / L)) - 1, k1 = long(std::floor(to / L));
            for (long k = std::max(k0, 0L); k <= k1; ++k) {
                float t = te + float(k) * L;
                if (t > from && t <= to) {
                    if (current_->events[i].function) current_->events[i].function();
                    // The callback entered a state, so current_ may be another clip and the window
                    // no longer applies.
                    if (entries_ != entry) return;
                }
            }
        } else if (te > from && te <= std::min(to, L)) {
            if (current_->events[i].function) current_->events[i].function();
            if (entries_ != entry) return;
        }
    }
}

// The exit time and all conditions must be met together; an unknown parameter blocks the
// transition.
bool Animator::Holds(const AnimatorStateTransition& t) {
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        const Param* p = FindParam(c.parameter, true);
        if (!p) return false;
        bool want = c.mode == AnimatorConditionMode::If;
        if (p->type == ParamType::Trigger && !want) return false;  // a trigger can only be waited for
        if (p->value != want) return false;
    }
    return true;
}

bool Animator::TryTransitions() {
    if (!current_) return false;
    // The first pass tries transitions with an empty `from`, which apply in any state, and the
    // second those leaving the current state. Within a pass the one added first wins.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorStateTransition& t : transitions_) {
            bool any = t.from.empty();
            if (pass == 0 ? !any : (any || t.from != current_->name)) continue;
            // Otherwise a bool that stays true would re-enter the state on every tick and hold it
            // at its start.
            if (any && t.to == current_->name && !t.canTransitionToSelf) continue;
            if (!Holds(t)) continue;
            AnimationClip* to = FindClip(t.to);
            if (!to) {
                Log::Line("Animator: transition to a missing state " + t.to + " on " + gameObject->name);
                continue;
            }
            // Only the transition taken uses up its triggers. Others stay set until a later
            // transition uses them or they are reset.
            for (const AnimatorCondition& c : t.conditions)
                if (Param* p = FindParam(c.parameter, false); p && p->type == ParamType::Trigger)
                    p->value = false;
            Enter(to, 0);
            return true;
        }
    }
    return false;
}

void Animator::Tick(float dt) {
    if (!current_) return;
    if (!bound_) Rebind();
    // A state entered at 0 starts its window just below 0, so events at 0 fire even when dt is 0.
    // One entered further in starts at that time, and an event exactly there does not fire.
    float from = justEntered_ ? (time_ > 0 ? time_ : kBeforeStart) : time_;
    // Cleared before the events run, so that finding it set afterwards means a callback entered a
    // state.
    justEntered_ = false;
    time_ += std::max(dt * speed, 0.f);
    if (!current_->loop) time_ = std::min(time_, current_->length);
    FireEvents(from, time_);
    // A state just entered by an event gets its own first tick before its transitions are tested.
    // After a transition, the pose below already shows the new clip at 0, while its events wait
    // for the next tick.
    if (!justEntered_) TryTransitions();
    ApplyPose();
}

void Animator::ApplyPose() {
    if (!current_) return;
    const AnimationClip& clip = *current_;
    const float L = clip.length;
    float t = clip.loop ? std::fmod(time_, L) : std::min(time_, L);
    if (!clip.frames.empty()) {
        if (SpriteRenderer* sr = frameTarget_.get()) {
            int n = int(clip.frames.size());
            // Frames share the length evenly: with 4 frames and length 1, t = 0.6 gives 2.4, so
            // frame 2. The clamp matters at the end of a non-looping clip, where t / L is 1 and
            // the index would be 4.
            int i = std::clamp(int(t / L * float(n)), 0, n - 1);
            sr->sprite = clip.frames[size_t(i)];
        }
    }
    int ci = ClipIndex(current_);
    // Curves added to a clip after it was bound make the sizes differ; none of its curves, custom
    // ones included, are applied until Rebind.
    if (ci < 0 || bindings_[size_t(ci)].size() != clip.curves.size()) return;
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        const AnimationCurveBinding& b = clip.curves[i];
        float v = b.curve.Evaluate(t);
        if (b.property == AnimatedProperty::Custom) {
            if (b.setter) b.setter(v);
            continue;
        }
        const Bound& bound = bindings_[size_t(ci)][i];
        GameObject* g = bound.target.get();
        if (!g) continue;
        Transform* tr = g->transform;
        // Each curve writes a single component, so axes and colour channels without a curve keep
        // the values set by code.
        switch (b.property) {
            case AnimatedProperty::PositionX:
                tr->localPosition.x = v;
                break;
            case AnimatedProperty::PositionY:
                tr->localPosition.y = v;
                break;
            case AnimatedProperty::RotationZ:
                tr->localEulerAngles.z = v;
                break;
            case AnimatedProperty::ScaleX:
                tr->localScale.x = v;
                break;
            case AnimatedProperty::ScaleY:
                tr->localScale.y = v;
                break;
            default:
                if (SpriteRenderer* sr = bound.sprite.get()) {
                    if (b.property == AnimatedProperty::ColorR) sr->color.r = v;
                    if (b.property == AnimatedProperty::ColorG) sr->color.g = v;
                    if (b.property == AnimatedProperty::ColorB) sr->color.b = v;
                    if (b.property == AnimatedProperty::ColorA) sr->color.a = v;
                }
                break;
        }
    }
}
