#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UIEvent.h"

class CanvasGroup;
class RectTransform;

enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack
};
// Eased fraction of t in 0..1.
float Evaluate(Ease ease, float t);

// How a view comes in or goes out. Each part has its own start delay and duration (unscaled seconds from
// the Show/Hide call); the animation ends when the last enabled part ends. Showing animates from the
// stated values to the view's resting pose; hiding from the current pose to them.
struct UIViewAnimation {
    enum class Direction { Left, Right, Top, Bottom };
    struct Fade {
        bool enabled = true;
        float alpha = 0;  // shown from / hidden to this alpha
        float startDelay = 0, duration = 0.25f;
        Ease ease = Ease::Linear;
    } fade;
    struct Scale {
        bool enabled = false;
        Vector2 scale{0.8f, 0.8f};  // times the resting scale
        float startDelay = 0, duration = 0.25f;
        Ease ease = Ease::OutBack;
    } scale;
    struct Move {
        bool enabled = false;
        Direction from = Direction::Bottom;  // the side of the canvas it slides in from / out to
        float startDelay = 0, duration = 0.3f;
        Ease ease = Ease::OutCubic;
    } move;

    // Seconds from start to the end of the last enabled part.
    float totalDuration() const;
};

// A named screen element of the UI animation package, addressed by (category, name); the category the
// game uses is "Uncategorized". Show plays the in-animation, Hide the out-animation, both on unscaled
// time, so they run while the game is paused (time scale 0). While a view animates, its buttons are not
// interactable (through the view's CanvasGroup), and a hidden view is neither drawn nor touchable; its
// object stays active, so components on it keep running. Registered from construction to destruction,
// so a view is found whatever its object's state.
class UIView : public Component {
public:
    enum class State { Hidden, Showing, Visible, Hiding };

    std::string category = "Uncategorized";
    std::string viewName;
    UIViewAnimation showAnimation;
    UIViewAnimation hideAnimation;
    // A view starts hidden (at its first Awake) unless this is cleared.
    bool startHidden = true;
    bool disableButtonsWhileAnimating = true;
    // Also deactivate the object once hidden (and activate it on Show).
    bool deactivateWhenHidden = false;
    UIEvent<> onShowComplete;
    UIEvent<> onHideComplete;

    UIView();
    ~UIView() override;

    void Show(bool instant = false);
    void Hide(bool instant = false);
    State state() const { return state_; }
    bool isVisible() const { return state_ == State::Visible; }
    bool isShowing() const { return state_ == State::Showing; }
    bool isHiding() const { return state_ == State::Hiding; }
    bool isHidden() const { return state_ == State::Hidden; }

    // Every view with this category and name; answers how many there were (none: a log line
    // naming it).
    static int Show(std::string_view category, std::string_view name, bool instant = false);
    static int Hide(std::string_view category, std::string_view name, bool instant = false);
    static UIView* Find(std::string_view category, std::string_view name);
    static bool IsVisible(std::string_view category, std::string_view name);
    static const std::vector<UIView*>& all();

    void Awake() override;
    void Update() override { Advance(); }

private:
    struct Pose {
        float alpha = 1;
        Vector2 position;
        Vector2 scale{1, 1};
    };
    void Begin(bool showing, bool instant);
    // Moves the animation to the current unscaled time.
    void Advance();
    void Apply(const Pose& p);
    Pose Current() const;
    Pose Target(bool showing) const;
    Vector2 SlideOffset(UIViewAnimation::Direction d) const;
    void Finish();
    CanvasGroup* Group();
    RectTransform* Rect() const;

    State state_ = State::Visible;
    bool awoken_ = false;
    bool restKnown_ = false;
    Pose rest_;
    Pose from_;
    double startTime_ = 0;
};
