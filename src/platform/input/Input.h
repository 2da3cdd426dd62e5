#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/input/InputBindings.h"
#include "platform/input/KeyCode.h"

class Scene;
union SDL_Event;

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

// The kind of device that last gave input (None until one has). Injected touches count as Touch,
// injected keys as Keyboard, injected sticks as Gamepad.
enum class InputDevice : uint8_t { None, Keyboard, Mouse, Gamepad, Touch };

// One finger (or the mouse, as finger 0) in the current frame. Positions are pixels of the letterboxed
// view, origin bottom-left, y up (the camera's screen coordinates).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    float deltaTime = 0;    // unscaled seconds since the previous frame of this touch
    TouchPhase phase = TouchPhase::Began;
};

// The frame's input, read by game code: touches (SDL finger events, and the left mouse button as touch 0),
// keys, the "Horizontal" and "Vertical" axes (arrows, A/D and W/S, a gamepad's left stick) and the back key.
//
// SDL events are queued as they arrive and applied once per frame, at the start of the frame, so that all
// of a frame's code sees the same state. A press and release within one frame are spread over two frames
// (Began, then Ended; GetKeyDown, then GetKeyUp) so that no tap is lost.
class Input {
public:
    // Registers the SDL event handler (once per process) and the per-frame step at the start of `scene`'s
    // frames (installing again is harmless). Clears any state left from an earlier scene. Opens gamepads
    // when SDL is running.
    static void Install(Scene& scene);
    // Applies the queued events and advances phases and axes (the frame hook; tests may call it directly).
    static void Step();
    // Feeds one SDL event (the application's event handler).
    static void HandleEvent(const SDL_Event& event);
    // Forgets every touch, key, axis and queued event and closes a capture; multi-touch back on.
    static void Reset();

    // Touches of this frame in the order they began. With multi-touch off only the first one is reported.
    static int touchCount() { return int(touches_.size()); }
    // The touch at `index` (0 .. touchCount()-1); an index out of range answers an Ended touch at (0, 0).
    static Touch GetTouch(int index);
    static bool multiTouchEnabled() { return multiTouch_; }
    // Off: only the first touch counts; other fingers are ignored until they lift.
    static void SetMultiTouchEnabled(bool on);
    static bool touchSupported() { return true; }

    // Mouse position in view pixels (y up), also while no button is held.
    static Vector2 mousePosition() { return mousePosition_; }
    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    // True in the one frame the key went down / up.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // True for the frame after the window was hidden or minimised, or the app sent to the background
    // (a browser tab put away, a phone's home gesture): play pauses then.
    static bool applicationHidden() { return hidden_; }
    // Presses of one key less than kRunGap seconds apart (unscaled) form a run, as a key hammered for
    // play does. The unscaled time of the first press of the key's current run; -1 before any press.
    static double KeyRunStart(KeyCode key);
    static constexpr double kRunGap = 0.3;

    // "Horizontal" or "Vertical", -1..1: keys ramp at 3 units/s towards their target and fall back to 0 at
    // 3 units/s (snapping to 0 when reversed); the gamepad stick answers directly beyond its dead zone.
    // The larger of the two in magnitude wins. An unknown axis name logs once and answers 0.
    static float GetAxis(std::string_view axisName);
    // The same without smoothing: -1, 0 or 1 from keys, the stick value from a gamepad.
    static float GetAxisRaw(std::string_view axisName);
    // Seconds to reach full deflection from keys, and to fall back (units per second).
    static constexpr float kAxisSensitivity = 3.f;
    static constexpr float kAxisGravity = 3.f;
    // Stick deflection below this fraction reads as 0; beyond it the value is rescaled to 0..1.
    static constexpr float kStickDeadZone = 0.2f;
    static int connectedGamepads();
    // A gamepad's right stick (aiming), -1..1 each, y up, with the same dead zone as the left stick.
    static Vector2 GetRightStick();
    // The device of the last key, button, press, pointer motion or stick push applied (None after Reset).
    static InputDevice lastDevice() { return lastDevice_; }

    // Test and autoplay injection, through the same queue as SDL events. Positions are view pixels (y up).
    // A touch keeps the given finger id while it is free.
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 viewPosition);
    // A press now and the release one frame later.
    static void InjectTap(int fingerId, Vector2 viewPosition);
    // A key as the player presses it: it arrives as the bindings make it (InputBindings::Translate).
    static void InjectKey(KeyCode key, bool down);
    // A gamepad button as the player presses it, through the bindings as a key is.
    static void InjectPadButton(PadButton button, bool down);
    // An action's own key, whatever key is bound to it (the bot plays by actions).
    static void InjectAction(InputAction action, bool down);
    // Gamepad left stick, -1..1 each, y up.
    static void InjectStick(Vector2 value);
    static void InjectRightStick(Vector2 value);
    // The mouse: the left button goes down or up at `viewPosition`, or (with neither) it moves there.
    enum class MouseAction : uint8_t { Move, Down, Up };
    static void InjectMouse(MouseAction action, Vector2 viewPosition);

    // The keys and gamepad buttons of each action. Setting them lets go of every key held, so that none
    // stays down under its old meaning. Reset keeps them; Install starts from the defaults.
    static void SetBindings(const InputBindings& bindings);
    static const InputBindings& bindings() { return bindings_; }

    // "Press a key": while a capture is open, the next key (Key) or gamepad button (Pad) pressed is kept
    // for TakeCaptured instead of arriving as input. Escape, Start or a press on the other device
    // cancels it. Opening a capture drops one not yet taken.
    enum class Capture : uint8_t { None, Key, Pad };
    struct Captured {
        KeyCode key = KeyCode::None;
        PadButton pad = PadButton::None;
        bool cancelled = false;
    };
    static void BeginCapture(Capture kind);
    static void EndCapture() { capture_ = Capture::None; }
    static Capture capturing() { return capture_; }
    // The press a capture took (closing it), or false while it waits.
    static bool TakeCaptured(Captured& out);
    // Maps an SDL game-controller button (SDL_GameControllerButton) onto PadButton; None when unknown.
    static PadButton FromSdlPadButton(int sdlButton);

    // Run after each Step (the UI event system hooks in here). Registration is for the whole process.
    static std::vector<std::function<void()>>& stepListeners();

    // Maps an SDL keycode (SDL_Keycode) onto KeyCode; None for keys the game does not know.
    static KeyCode FromSdlKey(int32_t sdlKeycode);
    // Converts a render-target pixel (origin top-left, as SDL reports, already scaled from window
    // coordinates) into view pixels (origin bottom-left) with the live render context.
    static Vector2 TargetToView(Vector2 targetPixel);

private:
    friend class Replay;  // records and replays the input each step applies
    // Run first in each Step: a replay being recorded reads the step's input, one being played sets it.
    static inline void (*stepFilter)() = nullptr;
    enum class Device : uint8_t { Mouse, Finger, Injected };
    enum class PointerAction : uint8_t { Down, Move, Up, Cancel };
    struct PointerEvent {
        Device device;
        PointerAction action;
        int64_t source;
        Vector2 position;
    };
    // Keys and then the three mouse buttons share one state table.
    static constexpr int kButtonCount = kKeyCodeCount + 3;
    struct ButtonEvent {
        int button;
        bool down;
        InputDevice device;
    };
    struct Pointer {
        Device device;
        int64_t source;
        int fingerId;
        Vector2 position, previous;
        TouchPhase phase;
        bool ignored;  // multi-touch off: a second finger
        uint64_t order;
    };

    static void ReleaseAll();  // queues the release of every held button and pointer
    static void ApplyPointerEvents();
    static void ApplyButtonEvents();
    static void UpdateAxes(float dt);
    static float KeyAxisRaw(int axis);
    static float StickAxis(int axis);
    static int AxisIndex(std::string_view name);
    static Pointer* FindPointer(Device device, int64_t source);
    static int FreeFingerId(int preferred);
    static void QueuePointer(Device device, PointerAction action, int64_t source, Vector2 position);
    static void QueueButton(int button, bool down, InputDevice device);
    static void NoteSticks();

    static inline std::vector<Touch> touches_;
    static inline std::vector<Pointer> pointers_;
    static inline std::vector<PointerEvent> pointerQueue_, pointerDeferred_;
    static inline std::vector<ButtonEvent> buttonQueue_, buttonDeferred_;
    static inline bool held_[kButtonCount] = {};
    static inline bool wentDown_[kButtonCount] = {};
    static inline bool wentUp_[kButtonCount] = {};
    static inline double lastDown_[kButtonCount] = {};
    static inline double runStart_[kButtonCount] = {};
    static inline Vector2 mousePosition_;
    static inline float axes_[2] = {};
    static inline Vector2 stick_;
    static inline Vector2 injectedStick_;
    static inline Vector2 rightStick_;
    static inline Vector2 injectedRightStick_;
    static inline bool multiTouch_ = true;
    static inline bool hiddenQueued_ = false, hidden_ = false;
    static inline uint64_t pointerOrder_ = 0;
    static inline uint64_t lastStepFrame_ = UINT64_MAX;
    static inline bool unknownAxisLogged_ = false;
    static inline InputDevice lastDevice_ = InputDevice::None;
    static inline uint8_t sticksPushed_ = 0;  // a bit per stick (left, injected left, right, injected right)
    static inline InputBindings bindings_ = InputBindings::Defaults();
    static inline Capture capture_ = Capture::None;
    // A key or button pressed or let go: to an open capture, or through the bindings into the queue.
    static void PressKey(KeyCode key, bool down);
    static void PressPad(PadButton button, bool down);
    // Offers a press to an open capture; true when the capture takes it (it then does nothing else).
    static bool OfferCapture(KeyCode key, PadButton pad);
};
