/*
 * Collects keyboard, mouse, touch and gamepad input, real or injected, and turns it into a state
 * that stays steady for one simulation step. HandleEvent and the Inject methods mostly just queue
 * events; stick values and the mouse position are stored as they arrive. Install hooks Step into
 * the scene, and Step drains the queues into pointers, touches, button flags and smoothed axes
 * before it calls the listeners. An event that would hide another of the same button or pointer
 * waits in a deferred list for the next step. Keys and pad buttons pass through the bindings
 * first, so the queries see translated keys, not physical ones.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Application.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/RenderContext.h"

namespace {
// Only sizes the id search in FreeFingerId, which tries four times as many ids: 0 to 63.
constexpr int kMaxFingers = 16;
// Indices into axes_, as returned by AxisIndex.
constexpr int kHorizontal = 0, kVertical = 1;

// An opened controller and its joystick instance id. The handle is owned here from the added event
// until the removed event closes it.
struct Gamepad {
    SDL_JoystickID id;
    SDL_GameController* controller;
};
// Kept across Reset: a pad that stays plugged in sends no new added event when the scene changes.
std::vector<Gamepad> g_pads;
// The press an open capture took, until TakeCaptured hands it over.
Input::Captured g_captured;
// Set by OfferCapture and cleared by TakeCaptured, BeginCapture or Reset; g_captured holds a
// result only while this is true.
bool g_captureTaken = false;
// Install runs for each scene but the application's handler list outlives it; a second
// registration would queue every event twice.
bool g_handlerRegistered = false;

// An ended pointer stays in pointers_ for the rest of its step so that the game can see the end;
// the next ApplyPointerEvents removes it.
bool Ends(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

// Radial dead zone: below it nothing, beyond it rescaled so that the edge of the zone reads as 0.
Vector2 ApplyDeadZone(Vector2 v) {
    // Works on the length of the vector, not on each axis, so the direction is kept. Were the zone
    // 0.2, a push of 0.6 would read (0.6 - 0.2) / 0.8 = 0.5. A corner push of (1, 1) has length
    // 1.41 and is capped to length 1, about (0.71, 0.71).
    float m = v.magnitude();
    // With a zone above 0 this also catches a centred stick, whose length of 0 would otherwise be
    // a divisor below.
    if (m < Input::kStickDeadZone) return {};
    float scaled = std::min(1.f, (m - Input::kStickDeadZone) / (1.f - Input::kStickDeadZone));
    return v * (scaled / m);
}

// The raw range is lopsided: -32768 / 32767 falls just below -1, hence the clamp.
float StickValue(Sint16 raw) {
    return std::clamp(float(raw) / 32767.f, -1.f, 1.f);
}
}  // namespace

std::vector<std::function<void()>>& Input::stepListeners() {
    // Created on the first call, so code that registers during static initialisation finds it
    // ready. Reset leaves the listeners in place.
    static std::vector<std::function<void()>> listeners;
    return listeners;
}

void Input::Install(Scene& scene) {
    // Clears state left by the last scene, including queued events. It must come before the hook
    // first runs, as it also resets the step count that the hook compares with.
    Reset();
    // A new scene starts with the default bindings, until its settings set theirs.
    bindings_ = InputBindings::Defaults();
    if (!g_handlerRegistered) {
        g_handlerRegistered = true;
        Application::eventHandlers().push_back([](const SDL_Event& e) { HandleEvent(e); });
    }
    // Input is applied once per simulation step, so that a frame that takes no step loses no tap and
    // the game sees the same input whatever the frame rate. Installing twice for one scene must not
    // apply it twice a step: the hook steps once per step count.
    scene.stepBeginHooks.push_back([] {
        // After Reset the stored count is UINT64_MAX, so the first step passes whatever its number
        // is.
        if (lastStepFrame_ == Time::stepCount()) return;
        lastStepFrame_ = Time::stepCount();
        Step();
    });
    // Without SDL's event system there is nothing to set up here; injected input still works,
    // since it goes straight to the queues.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        // Touches and the mouse are read separately; SDL's synthetic copies of each other would double them.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // A failure is only logged: keyboard, mouse and touch carry on without gamepads.
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::Line(std::string("Input: no gamepad support: ") + SDL_GetError());
    }
}

// Returns the input state to that of a fresh start. The bindings, opened gamepads, registered
// event handler and step listeners are not touched here.
void Input::Reset() {
    touches_.clear();
    pointers_.clear();
    pointerQueue_.clear();
    pointerDeferred_.clear();
    buttonQueue_.clear();
    buttonDeferred_.clear();
    std::fill(std::begin(held_), std::end(held_), false);
    std::fill(std::begin(wentDown_), std::end(wentDown_), false);
    std::fill(std::begin(wentUp_), std::end(wentUp_), false);
    hiddenQueued_ = hidden_ = false;
    // A negative time means the button has not been pressed yet; ApplyButtonEvents then starts a
    // new run at the first press.
    std::fill(std::begin(lastDown_), std::end(lastDown_), -1.0);
    std::fill(std::begin(runStart_), std::end(runStart_), -1.0);
    mousePosition_ = {};
    axes_[0] = axes_[1] = 0;
    stick_ = injectedStick_ = {};
    rightStick_ = injectedRightStick_ = {};
    multiTouch_ = true;
    pointerOrder_ = 0;
    lastStepFrame_ = UINT64_MAX;
    unknownAxisLogged_ = false;
    lastDevice_ = InputDevice::None;
    sticksPushed_ = 0;
    capture_ = Capture::None;
    g_captureTaken = false;
}

// ---- queues -------------------------------------------------------------------------------------------

void Input::QueuePointer(Device device, PointerAction action, int64_t source, Vector2 position) {
    pointerQueue_.push_back({device, action, source, position});
}

void Input::QueueButton(int button, bool down, InputDevice device) {
    // The index is later used unchecked on held_, wentDown_ and wentUp_, so this is where bad ones
    // are stopped. Keys lie below kKeyCodeCount and mouse buttons start at it; 0 stands for no
    // key.
    if (button <= 0 || button >= kButtonCount) return;
    buttonQueue_.push_back({button, down, device});
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 viewPosition) {
    // Moved and Stationary both become a Move; a Move to the same position leaves the touch
    // stationary.
    PointerAction a = PointerAction::Move;
    if (phase == TouchPhase::Began) a = PointerAction::Down;
    if (phase == TouchPhase::Ended) a = PointerAction::Up;
    if (phase == TouchPhase::Canceled) a = PointerAction::Cancel;
    QueuePointer(Device::Injected, a, fingerId, viewPosition);
}

// Both events arrive in one step, yet the tap spans two: ApplyPointerEvents shows Began first and
// defers the lift to the next step.
void Input::InjectTap(int fingerId, Vector2 viewPosition) {
    InjectTouch(fingerId, TouchPhase::Began, viewPosition);
    InjectTouch(fingerId, TouchPhase::Ended, viewPosition);
}

// Only presses are offered to an open capture. The release of a captured key still gets queued,
// but ApplyButtonEvents drops it unless the translated key is held.
void Input::PressKey(KeyCode key, bool down) {
    if (key == KeyCode::None || (down && OfferCapture(key, PadButton::None))) return;
    const KeyCode k = bindings_.Translate(key);
    if (k != KeyCode::None) QueueButton(int(k), down, InputDevice::Keyboard);
}

// Pad buttons end up as key codes in the same queue as the keyboard, so game code asks for one key
// whichever device sent it.
void Input::PressPad(PadButton button, bool down) {
    if (button == PadButton::None || (down && OfferCapture(KeyCode::None, button))) return;
    const KeyCode k = bindings_.Translate(button);
    if (k != KeyCode::None) QueueButton(int(k), down, InputDevice::Gamepad);
}

void Input::InjectKey(KeyCode key, bool down) {
    PressKey(key, down);
}
void Input::InjectPadButton(PadButton button, bool down) {
    PressPad(button, down);
}

// Queues the action's own key directly, so neither the player's bindings nor an open capture can
// divert it.
void Input::InjectAction(InputAction action, bool down) {
    QueueButton(int(InputBindings::ActionKey(action)), down, InputDevice::Keyboard);
}

void Input::SetBindings(const InputBindings& bindings) {
    // Must come before the swap. A key held now was queued under its old translation; its release
    // would be translated by the new bindings, and the old key would stay held.
    ReleaseAll();
    bindings_ = bindings;
}

// Drops any result not yet taken. Passing Capture::None closes an open capture.
void Input::BeginCapture(Capture kind) {
    capture_ = kind;
    g_captureTaken = false;
    g_captured = {};
}

bool Input::TakeCaptured(Captured& out) {
    // Each result is handed over once; further calls return false until another press is captured.
    if (!g_captureTaken) return false;
    out = g_captured;
    g_captureTaken = false;
    return true;
}

// Gives a press to the open capture and returns true when it was used, which keeps it from
// reaching the game as ordinary input.
bool Input::OfferCapture(KeyCode key, PadButton pad) {
    if (capture_ == Capture::None || (key == KeyCode::None && pad == PadButton::None)) return false;
    g_captured = {};
    // Escape and Start cancel either kind of capture, so neither can be captured. A press from the
    // other device cancels too: while a key is awaited, pad button A ends the capture with no key.
    const bool cancel = key == KeyCode::Escape || pad == PadButton::Start ||
                        (capture_ == Capture::Key ? pad != PadButton::None : key != KeyCode::None);
    if (cancel)
        g_captured.cancelled = true;
    else if (capture_ == Capture::Key)
        g_captured.key = key;
    else
        g_captured.pad = pad;
    // One press closes the capture, whether it was accepted or cancelled it; the next press is
    // ordinary input again.
    capture_ = Capture::None;
    g_captureTaken = true;
    return true;
}

void Input::InjectMouse(MouseAction action, Vector2 viewPosition) {
    mousePosition_ = viewPosition;
    // Index kKeyCodeCount is the left button. As with a real left click, a press goes to both the
    // button queue and the pointer queue.
    if (action != MouseAction::Move)
        QueueButton(kKeyCodeCount, action == MouseAction::Down, InputDevice::Mouse);
    PointerAction a = action == MouseAction::Down ? PointerAction::Down
                      : action == MouseAction::Up ? PointerAction::Up
                                                  : PointerAction::Move;
    QueuePointer(Device::Mouse, a, 0, viewPosition);
}

void Input::InjectStick(Vector2 value) {
    // The value holds until the next injection or Reset, as a real stick holds its position
    // without sending events.
    injectedStick_ = {std::clamp(value.x, -1.f, 1.f), std::clamp(value.y, -1.f, 1.f)};
}

void Input::InjectRightStick(Vector2 value) {
    injectedRightStick_ = {std::clamp(value.x, -1.f, 1.f), std::clamp(value.y, -1.f, 1.f)};
}

Vector2 Input::GetRightStick() {
    // Takes the whole vector of the stronger stick, so x and y come from the same source;
    // StickAxis chooses for each axis separately. On a tie the hardware wins.
    Vector2 hw = ApplyDeadZone(rightStick_), inj = ApplyDeadZone(injectedRightStick_);
    return hw.magnitude() >= inj.magnitude() ? hw : inj;
}

// ---- SDL events ---------------------------------------------------------------------------------------

Vector2 Input::TargetToView(Vector2 p) {
    RenderContext* ctx = Graphics::context();
    // With no usable context the default pixel height stands in, so y still gets flipped to grow
    // upwards.
    if (!ctx || ctx->viewH <= 0) return {p.x, float(Camera::kDefaultPixelHeight) - p.y};
    // Moves the origin to the view's lower left corner. With viewX 100, viewY 0 and viewH 1080,
    // the target point (150, 200) becomes (50, 880). Points outside the view are not clamped and
    // can be negative.
    return {p.x - float(ctx->viewX), float(ctx->viewH) - (p.y - float(ctx->viewY))};
}

namespace {
// SDL reports the mouse in window units, which on a high-density display are larger than the
// output's pixels; hence the scale.
Vector2 WindowToTarget(float x, float y) {
    RenderContext* ctx = Graphics::context();
    float k = ctx ? ctx->windowToPixels : 1.f;
    return {x * k, y * k};
}

// SDL gives finger positions as fractions of the window from 0 to 1, so they are scaled by the
// output size instead of windowToPixels.
Vector2 FingerToTarget(float nx, float ny) {
    RenderContext* ctx = Graphics::context();
    if (!ctx || ctx->outputW <= 0)
        return {nx * float(Camera::kDefaultPixelWidth), ny * float(Camera::kDefaultPixelHeight)};
    return {nx * float(ctx->outputW), ny * float(ctx->outputH)};
}

// SDL numbers the middle button before the right one; here right is 1 and middle 2, as
// GetMouseButton expects. Other buttons give -1 and the caller ignores them.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

// Runs as events arrive, possibly several times between steps, so presses and pointer events are
// only queued here for Step to apply.
void Input::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is not a new press. Let through, a key still down after ReleaseAll would
            // press itself again, or an open capture would take it.
            if (e.key.repeat) break;
            KeyCode k = FromSdlKey(e.key.keysym.sym);
            // Recognises the back key by its scancode when its key symbol maps to nothing.
            if (k == KeyCode::None && e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) k = KeyCode::Escape;
            PressKey(k, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEMOTION: {
            // Skips mouse events that SDL made from touches, which already arrive as finger
            // events.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Vector2 v = TargetToView(WindowToTarget(float(e.motion.x), float(e.motion.y)));
            mousePosition_ = v;
            QueuePointer(Device::Mouse, PointerAction::Move, 0, v);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int b = MouseButtonIndex(e.button.button);
            if (b < 0) break;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Vector2 v = TargetToView(WindowToTarget(float(e.button.x), float(e.button.y)));
            mousePosition_ = v;
            QueueButton(kKeyCodeCount + b, down, InputDevice::Mouse);
            // Only the left button also acts as a touch; the other two are seen through the button
            // queries alone.
            if (b == 0) QueuePointer(Device::Mouse, down ? PointerAction::Down : PointerAction::Up, 0, v);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            PointerAction a = e.type == SDL_FINGERDOWN ? PointerAction::Down
                              : e.type == SDL_FINGERUP ? PointerAction::Up
                                                       : PointerAction::Move;
            QueuePointer(Device::Finger, a, int64_t(e.tfinger.fingerId),
                         TargetToView(FingerToTarget(e.tfinger.x, e.tfinger.y)));
            break;
        }
        case SDL_APP_WILLENTERBACKGROUND:
            // Shown to the game by the next Step, and for that step only.
            hiddenQueued_ = true;
            ReleaseAll();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                hiddenQueued_ = true;
                ReleaseAll();
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Losing focus releases what is held but does not count as hidden: the window may
                // still be visible.
                ReleaseAll();
            }
            break;
        case SDL_CONTROLLERDEVICEADDED: {
            // For an added event `which` is a device index, while the removed event carries an
            // instance id. The id is therefore read from the opened joystick and stored for the
            // later match.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) {
                Log::Line(std::string("Input: cannot open gamepad: ") + SDL_GetError());
                break;
            }
            SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            // SDL may announce the same pad more than once. Opens are counted by SDL, so closing
            // the extra one leaves the first handle valid.
            bool known = false;
            for (const Gamepad& g : g_pads) known |= g.id == id;
            if (known)
                SDL_GameControllerClose(c);
            else
                g_pads.push_back({id, c});
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            for (size_t i = 0; i < g_pads.size(); ++i)
                if (g_pads[i].id == e.cdevice.which) {
                    SDL_GameControllerClose(g_pads[i].controller);
                    g_pads.erase(g_pads.begin() + long(i));
                    // A pad that is gone sends no event for its sticks returning to centre, so the
                    // last push would otherwise steer for good.
                    stick_ = rightStick_ = {};
                    break;
                }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = StickValue(e.caxis.value);
            // SDL's stick y grows downwards; the game's axis grows upwards.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -StickValue(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX) rightStick_.x = StickValue(e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) rightStick_.y = -StickValue(e.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // What each button does follows the bindings: by default the d-pad steers (and moves
            // through the screens), A confirms, B and Back go back, X, Y and the right shoulder fire
            // the bomb, Start pauses.
            PressPad(FromSdlPadButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        default:
            break;
    }
}

// Buttons without a case become None, which PressPad drops.
PadButton Input::FromSdlPadButton(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return PadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::DPadRight;
        default:
            return PadButton::None;
    }
}

int Input::connectedGamepads() {
    return int(g_pads.size());
}

// ---- the frame step -----------------------------------------------------------------------------------

Input::Pointer* Input::FindPointer(Device device, int64_t source) {
    // Device and source together identify a pointer, so the mouse (source 0) and a finger numbered
    // 0 stay apart. The result points into pointers_ and is valid only until that vector changes.
    for (Pointer& p : pointers_)
        if (p.device == device && p.source == source) return &p;
    return nullptr;
}

// Gives the preferred id if it is free, else the lowest free one: with 0 and 2 in use, the next is
// 1. An ended pointer keeps its id until it is removed in the next step. Returns -1 when none is
// left, and the press is then dropped.
int Input::FreeFingerId(int preferred) {
    auto used = [](int id) {
        for (const Pointer& p : pointers_)
            if (p.fingerId == id) return true;
        return false;
    };
    if (preferred >= 0 && !used(preferred)) return preferred;
    for (int id = 0; id < kMaxFingers * 4; ++id)
        if (!used(id)) return id;
    return -1;
}

// Advances the pointers by one step: removes the ended ones, applies deferred and new events in
// order, then rebuilds touches_ from what remains.
void Input::ApplyPointerEvents() {
    // Touches that ended last frame are gone; the rest start the frame as stationary.
    pointers_.erase(
        std::remove_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return Ends(p.phase); }),
        pointers_.end());
    for (Pointer& p : pointers_) {
        // Saved before any event is applied, so deltaPosition covers all of the step's moves
        // together.
        p.previous = p.position;
        p.phase = TouchPhase::Stationary;
    }

    // Deferred events of the last frame come first, then this frame's, in arrival order. Once one event of
    // a source waits for the next frame, the later ones of that source wait too, to keep their order.
    static std::vector<PointerEvent> events;  // reused: no allocation once warm
    // Copied out first because the loop below refills pointerDeferred_ while it reads these
    // events.
    events.assign(pointerDeferred_.begin(), pointerDeferred_.end());
    events.insert(events.end(), pointerQueue_.begin(), pointerQueue_.end());
    pointerDeferred_.clear();
    pointerQueue_.clear();
    auto waiting = [](Device d, int64_t s) {
        for (const PointerEvent& w : pointerDeferred_)
            if (w.device == d && w.source == s) return true;
        return false;
    };
    for (const PointerEvent& e : events) {
        if (waiting(e.device, e.source)) {
            pointerDeferred_.push_back(e);
            continue;
        }
        Pointer* p = FindPointer(e.device, e.source);
        // ReleaseAll queues Cancel without the player doing anything, so it must not change the
        // device in use. A mere mouse move does.
        if (e.action != PointerAction::Cancel)
            lastDevice_ = e.device == Device::Mouse ? InputDevice::Mouse : InputDevice::Touch;
        switch (e.action) {
            case PointerAction::Down:
                if (p && !Ends(p->phase)) {
                    // A second Down without a lift between only moves the pointer; it keeps its id
                    // and phase.
                    p->position = e.position;
                } else if (p) {
                    pointerDeferred_.push_back(e);  // the same finger lifted this frame
                } else if (int id = FreeFingerId(e.device == Device::Injected ? int(e.source)
                                                 : e.device == Device::Mouse  ? 0
                                                                              : -1);
                           id >= 0) {
                    // With multi-touch off, a finger that lands while another counts is still
                    // tracked, but marked ignored until it lifts, so it does not take over when
                    // the first one goes.
                    bool othersDown = false;
                    for (const Pointer& o : pointers_) othersDown |= !Ends(o.phase) && !o.ignored;
                    pointers_.push_back({e.device, e.source, id, e.position, e.position, TouchPhase::Began,
                                         !multiTouch_ && othersDown, pointerOrder_++});
                }
                break;
            case PointerAction::Move:
                // Moves without a press, such as a hovering mouse, create no touch; mousePosition_
                // follows those.
                if (p && !Ends(p->phase)) p->position = e.position;
                break;
            case PointerAction::Up:
            case PointerAction::Cancel:
                if (!p || Ends(p->phase)) break;
                // A Down and Up queued together give Began in this step and Ended in the next, and
                // the pointer is removed in the one after.
                if (p->phase == TouchPhase::Began) {
                    pointerDeferred_.push_back(e);  // let the press be seen for one frame first
                    break;
                }
                p->position = e.position;
                p->phase = e.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                break;
        }
    }
    // Decided after all events, so many moves make one Moved touch, and a move there and back
    // leaves it Stationary. Began, Ended and Canceled are kept.
    for (Pointer& p : pointers_)
        if (p.phase == TouchPhase::Stationary && !(p.position == p.previous)) p.phase = TouchPhase::Moved;

    float dt = Time::unscaledDeltaTime();
    touches_.clear();
    for (const Pointer& p : pointers_) {
        if (p.ignored) continue;
        Touch t;
        t.fingerId = p.fingerId;
        t.position = p.position;
        // A new touch may already have moved within its first step; its delta is still reported as
        // zero.
        t.deltaPosition = p.phase == TouchPhase::Began ? Vector2{} : p.position - p.previous;
        t.deltaTime = dt;
        t.phase = p.phase;
        touches_.push_back(t);
    }
}

// Lets each button change at most once per step. Down, up, down queued together become a press
// now, a release in the next step and a press in the one after, so GetKeyDown and GetKeyUp miss
// none of them.
void Input::ApplyButtonEvents() {
    std::fill(std::begin(wentDown_), std::end(wentDown_), false);
    std::fill(std::begin(wentUp_), std::end(wentUp_), false);
    static std::vector<ButtonEvent> events;
    events.assign(buttonDeferred_.begin(), buttonDeferred_.end());
    events.insert(events.end(), buttonQueue_.begin(), buttonQueue_.end());
    buttonDeferred_.clear();
    buttonQueue_.clear();
    bool waiting[kButtonCount] = {};
    for (const ButtonEvent& e : events) {
        int b = e.button;
        // Once one event of a button waits, its later ones wait as well; otherwise they would
        // overtake it.
        if (waiting[b]) {
            buttonDeferred_.push_back(e);
            continue;
        }
        if (e.down) {
            if (held_[b]) continue;
            if (wentUp_[b]) {
                waiting[b] = true;
                buttonDeferred_.push_back(e);
                continue;
            }
            held_[b] = wentDown_[b] = true;
            // Escape (also a phone's back gesture and the pad's Start) pauses from any device: it says
            // nothing of the one the player plays with.
            if (b != int(KeyCode::Escape)) lastDevice_ = e.device;
            const double now = Time::unscaledTime();
            // Presses no more than kRunGap apart form a run that keeps its first time. Were the
            // gap 0.3 s, presses at 1.0, 1.2 and 1.4 would all have run start 1.0, and one at 2.0
            // would start anew.
            if (lastDown_[b] < 0 || now - lastDown_[b] > kRunGap) runStart_[b] = now;
            lastDown_[b] = now;
        } else {
            // Releases of buttons that are not held are normal here, for example after a captured
            // press or after ReleaseAll.
            if (!held_[b]) continue;
            if (wentDown_[b]) {
                waiting[b] = true;
                buttonDeferred_.push_back(e);
                continue;
            }
            held_[b] = false;
            wentUp_[b] = true;
        }
    }
}

float Input::KeyAxisRaw(int axis) {
    // Steering comes as the steer actions' keys, whatever keys the player bound to them.
    auto k = [](KeyCode c) { return held_[int(c)]; };
    bool pos = axis == kHorizontal ? k(KeyCode::RightArrow) : k(KeyCode::UpArrow) || k(KeyCode::W);
    bool neg = axis == kHorizontal ? k(KeyCode::LeftArrow) : k(KeyCode::DownArrow) || k(KeyCode::S);
    // Opposite keys cancel out: both held give 1 - 1 = 0.
    return float(pos) - float(neg);
}

float Input::StickAxis(int axis) {
    // The dead zone needs both axes of a stick, so it is applied before one axis is picked. The
    // larger push wins, whichever its sign.
    Vector2 hw = ApplyDeadZone(stick_), inj = ApplyDeadZone(injectedStick_);
    float a = axis == kHorizontal ? hw.x : hw.y, b = axis == kHorizontal ? inj.x : inj.y;
    return std::fabs(a) >= std::fabs(b) ? a : b;
}

// Smooths the keys only; GetAxis adds the stick unsmoothed. Were kAxisSensitivity 3 and dt 0.02, a
// held key would raise its axis by 0.06 a step until it reaches 1. kAxisGravity sets the speed of
// the way back to 0.
void Input::UpdateAxes(float dt) {
    for (int axis = 0; axis < 2; ++axis) {
        float target = KeyAxisRaw(axis);
        float& v = axes_[axis];
        if (target != 0) {
            if (v != 0 && (target > 0) != (v > 0)) v = 0;  // reversing snaps through zero
            v = Mathf::MoveTowards(v, target, kAxisSensitivity * dt);
        } else {
            v = Mathf::MoveTowards(v, 0, kAxisGravity * dt);
        }
    }
}

void Input::ReleaseAll() {
    // Nothing stays held while the window is away.
    for (int b = 1; b < kButtonCount; ++b)
        if (held_[b]) QueueButton(b, false, lastDevice_);
    // Queued like other events, so the game gets a key-up or a Canceled touch at the next Step
    // instead of the state vanishing silently.
    for (const Pointer& p : pointers_)
        if (!Ends(p.phase)) QueuePointer(p.device, PointerAction::Cancel, p.source, p.position);
}

// A stick pushed beyond its dead zone makes the gamepad the device in use (once per push, so a stick
// left resting off-centre does not take over from keys pressed later).
void Input::NoteSticks() {
    // One bit per stick, in this order; sticksPushed_ keeps the bits of the last step.
    const Vector2 sticks[] = {stick_, injectedStick_, rightStick_, injectedRightStick_};
    uint8_t pushed = 0;
    for (int i = 0; i < 4; ++i)
        if (ApplyDeadZone(sticks[i]).magnitude() > 0) pushed |= uint8_t(1u << i);
    // Only newly set bits count: from 0001 to 0101 the third stick takes over, while 0101 again
    // changes nothing. A stick back in its dead zone clears its bit, so its next push counts anew.
    if (pushed & ~sticksPushed_) lastDevice_ = InputDevice::Gamepad;
    sticksPushed_ = pushed;
}

// The order matters: buttons are applied before UpdateAxes, which reads held_, and the listeners
// come last so that they see the finished state.
void Input::Step() {
    hidden_ = hiddenQueued_;
    hiddenQueued_ = false;
    // Runs before the queues are drained, so input that it queues takes effect in this same step.
    if (stepFilter) stepFilter();
    ApplyPointerEvents();
    ApplyButtonEvents();
    NoteSticks();
    UpdateAxes(Time::unscaledDeltaTime());
    for (auto& l : stepListeners()) l();
}

// ---- queries ------------------------------------------------------------------------------------------

Touch Input::GetTouch(int index) {
    // A bad index yields an ended touch, so a caller that asks for a touch already gone reads it
    // as over.
    if (index < 0 || index >= int(touches_.size())) {
        Touch none;
        none.phase = TouchPhase::Ended;
        return none;
    }
    return touches_[size_t(index)];
}

// Takes effect at once, on touches_ too, without waiting for the next step. Switching it on again
// does not revive fingers already ignored; they count again after lifting and touching anew.
void Input::SetMultiTouchEnabled(bool on) {
    multiTouch_ = on;
    if (on) return;
    // Keep the earliest finger down; the others stop counting until they lift.
    bool kept = false;
    // New pointers are appended and removal keeps their order, so the first one that still counts
    // is the earliest.
    for (Pointer& p : pointers_) {
        if (Ends(p.phase) || p.ignored) continue;
        if (kept) p.ignored = true;
        kept = true;
    }
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      for (const Pointer& p : pointers_)
                                          if (p.fingerId == t.fingerId) return p.ignored;
                                      return false;
                                  }),
                   touches_.end());
}

// Mouse buttons lie right after the keys in the same arrays; the range check keeps `b` within
// those three entries.
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && held_[kKeyCodeCount + b];
}
// True for the whole step of the press; the next ApplyButtonEvents clears it.
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && wentDown_[kKeyCodeCount + b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && wentUp_[kKeyCodeCount + b];
}

// Asks for the key after translation by the bindings, so it is also true when a pad button bound
// to that key is held.
bool Input::GetKey(KeyCode key) {
    return int(key) > 0 && int(key) < kKeyCodeCount && held_[int(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return int(key) > 0 && int(key) < kKeyCodeCount && wentDown_[int(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return int(key) > 0 && int(key) < kKeyCodeCount && wentUp_[int(key)];
}

// Still gives the last run's start after the key is released; -1 if it has not been pressed since
// Reset or is out of range.
double Input::KeyRunStart(KeyCode key) {
    return int(key) > 0 && int(key) < kKeyCodeCount ? runStart_[int(key)] : -1.0;
}

bool Input::anyKeyDown() {
    // Stops before the mouse buttons, so a click does not count, but a pad button does, since it
    // is queued as a key.
    for (int k = 1; k < kKeyCodeCount; ++k)
        if (wentDown_[k]) return true;
    return false;
}

int Input::AxisIndex(std::string_view name) {
    if (name == "Horizontal") return kHorizontal;
    if (name == "Vertical") return kVertical;
    // Axis queries can come many times a step, so a wrong name is logged only once until Reset.
    if (!unknownAxisLogged_) {
        unknownAxisLogged_ = true;
        Log::Line("Input axis " + std::string(name) + " is not set up");
    }
    return -1;
}

float Input::GetAxis(std::string_view axisName) {
    int a = AxisIndex(axisName);
    if (a < 0) return 0;
    // Compares smoothed keys with the stick and returns the stronger, sign included; on a tie the
    // keys win.
    float keys = axes_[a], stick = StickAxis(a);
    return std::fabs(keys) >= std::fabs(stick) ? keys : stick;
}

float Input::GetAxisRaw(std::string_view axisName) {
    int a = AxisIndex(axisName);
    if (a < 0) return 0;
    // The keys jump straight to -1, 0 or 1 here, but the stick still passes through its dead zone.
    float keys = KeyAxisRaw(a), stick = StickAxis(a);
    return std::fabs(keys) >= std::fabs(stick) ? keys : stick;
}

KeyCode Input::FromSdlKey(int32_t sym) {
    // These three ranges rely on KeyCode listing its letters, digits and F-keys in SDL's order
    // without gaps: SDLK_c is SDLK_a + 2, so it gives KeyCode::A + 2.
    if (sym >= SDLK_a && sym <= SDLK_z) return KeyCode(int(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        // Keys without a case cannot be bound or captured, as PressKey ignores None.
        default:
            return KeyCode::None;
    }
}
