#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/AnimationCurve.h"

class GameObject;
class SpriteRenderer;
struct Sprite;

// What a float curve of a clip drives. Positions, rotation and scale are the target's local values;
// colour channels are those of the target's SpriteRenderer; Custom calls the binding's setter.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    RotationZ,
    ScaleX,
    ScaleY,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Custom
};

struct AnimationCurveBinding {
    std::string path;  // child path below the animator's object ("Body/Gun"); empty: the object itself
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;               // over seconds of the clip
    std::function<void(float)> setter;  // Custom only
};

// A call made when the playhead passes `time` seconds of the clip (every lap of a looping clip).
struct AnimationEvent {
    float time = 0;
    std::function<void()> function;
};

struct AnimationClip {
    std::string name;  // also the name of its state
    float length = 1;  // seconds
    bool loop = true;
    std::vector<Sprite*> frames;  // shown in turn, evenly spread over the length
    std::vector<AnimationCurveBinding> curves;
    std::vector<AnimationEvent> events;
};

enum class AnimatorConditionMode {
    If,    // the bool is true, or the trigger is set
    IfNot  // the bool is false
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
};

struct AnimatorStateTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold; triggers used are consumed when it fires
    bool hasExitTime = false;
    float exitTime = 1;                // normalised time of the current state at which it may fire
    bool canTransitionToSelf = false;  // any-state transitions only
};

// A small state machine of clips. Each clip is a state; transitions fire on bool and trigger parameters
// and exit times, checked once per frame (any-state transitions first, then in the order added). The
// playhead starts just before 0 when a state is entered. Reactivating the object restarts the default
// state with every parameter at its default.
class Animator : public Component {
public:
    bool unscaledTime = false;  // play on unscaled time (screens that animate while paused)
    float speed = 1;
    std::string defaultState;  // empty: the first clip added

    // Set-up. The returned clip stays valid while the animator lives.
    AnimationClip& AddClip(AnimationClip clip);
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);
    AnimatorStateTransition& AddTransition(AnimatorStateTransition transition);
    // Finds curve targets again (after changing the object tree).
    void Rebind();

    // Parameters; unknown names are logged once and ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Jumps to a state at a normalised time; unknown states are logged and ignored.
    void Play(std::string_view state, float normalizedTime = 0);
    const std::string& currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    // Seconds since the current state was entered, and that over the clip's length.
    float stateTime() const { return time_; }
    float normalizedTime() const;

    // Advances playback by `dt` seconds: events, transitions, then the pose (Update does this each frame).
    void Tick(float dt);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    enum class ParamType { Bool, Trigger };
    struct Param {
        std::string name;
        ParamType type;
        bool value, defaultValue;
    };
    struct Bound {
        Ref<GameObject> target;
        Ref<SpriteRenderer> sprite;
    };
    Param* FindParam(std::string_view name, bool logMissing);
    const Param* FindParam(std::string_view name) const;
    AnimationClip* FindClip(std::string_view name);
    int ClipIndex(const AnimationClip* clip) const;
    void Enter(AnimationClip* clip, float time);
    void Restart();
    void FireEvents(float from, float to);
    bool TryTransitions();
    bool Holds(const AnimatorStateTransition& t);
    void ApplyPose();
    void BindClip(const AnimationClip& clip, std::vector<Bound>& out);

    std::deque<AnimationClip> clips_;
    std::vector<std::vector<Bound>> bindings_;  // per clip, per curve
    Ref<SpriteRenderer> frameTarget_;
    std::vector<Param> params_;
    std::vector<AnimatorStateTransition> transitions_;
    std::vector<std::string> loggedMissing_;
    AnimationClip* current_ = nullptr;
    float time_ = 0;
    bool justEntered_ = false;
    uint64_t entries_ = 0;  // counts state entries, so an event that changes state stops the others
    bool bound_ = false;
};
