/*
 * Drives Input with injected touches, keys and sticks and with hand-built SDL events, then checks
 * what the game would read from it. Events are queued between frames and show up once Frames has
 * run the scene on, so nearly each check follows a Frames call. Input and the render context are
 * shared static state, which the fixture installs and resets around each test. Expected axis and
 * time values rest on 60 frames per second.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/SceneFixture.h"
#include "platform/input/Input.h"
#include "platform/render/RenderContext.h"

class InputTest : public SceneTest {
protected:
    // The scene has to exist before Input can be installed in it.
    void SetUp() override {
        SceneTest::SetUp();
        Input::Install(*scene);
    }
    void TearDown() override {
        Input::Reset();
        // A test may have set a context that lives on its own stack; clearing it here keeps the
        // pointer from outliving it.
        Graphics::SetContext(nullptr);
        SceneTest::TearDown();
    }
    // The phase of each frame's first touch, or none when there is no touch.
    std::vector<int> PhasesOver(int frames) {
        // Runs the frames one at a time, since a phase such as Began lasts a single frame and a
        // longer run would step over it.
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            out.push_back(Input::touchCount() > 0 ? int(Input::GetTouch(0).phase) : -1);
        }
        return out;
    }
    // A non-default which marks the event's source; SDL uses SDL_TOUCH_MOUSEID for mouse events it
    // makes from touches.
    static SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    // SDL sets repeat to non-zero when a held key fires again by itself.
    static SDL_Event Key(bool down, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static constexpr int kNone = -1;
    static constexpr int kBegan = int(TouchPhase::Began), kMoved = int(TouchPhase::Moved),
                         kStationary = int(TouchPhase::Stationary), kEnded = int(TouchPhase::Ended);
};

TEST_F(InputTest, TouchPhasesFollowTheInjectedEvents) {
    Input::InjectTouch(3, TouchPhase::Began, {100, 200});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(100, 200));
    Frames(1);
    // Began lasts one frame; with no new event the finger is then Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouch(3, TouchPhase::Moved, {130, 180});
    Frames(1);
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // The delta is the change since the last reported position: 130 - 100 and 180 - 200.
    EXPECT_EQ(t.deltaPosition, Vector2(30, -20));
    Input::InjectTouch(3, TouchPhase::Ended, {130, 180});
    // Ended is reported for one frame, and after it the touch is gone from the list.
    EXPECT_EQ(PhasesOver(3), (std::vector<int>{kEnded, kNone, kNone}));
}

TEST_F(InputTest, TapWithinOneFrameIsSpreadOverTwoFrames) {
    Input::InjectTap(0, {10, 10});
    // Both events arrive before the first frame, but one frame can report only one phase. The
    // release is held over, so game code polling once per frame still sees the press.
    EXPECT_EQ(PhasesOver(3), (std::vector<int>{kBegan, kEnded, kNone}));
    // Down, move and up in one frame: the move and the release wait with the release.
    Input::InjectTouch(0, TouchPhase::Began, {10, 10});
    Input::InjectTouch(0, TouchPhase::Moved, {50, 10});
    Input::InjectTouch(0, TouchPhase::Ended, {50, 10});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The phase is still Began, yet the position is already the last one sent.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 10));
    EXPECT_EQ(PhasesOver(2), (std::vector<int>{kEnded, kNone}));
}

TEST_F(InputTest, LiftAndPressAgainInOneFrame) {
    Input::InjectTouch(1, TouchPhase::Began, {0, 0});
    Frames(2);
    Input::InjectTouch(1, TouchPhase::Ended, {0, 0});
    Input::InjectTouch(1, TouchPhase::Began, {40, 40});
    // The same finger id ends and begins again in one frame: the end goes first and the new press
    // follows a frame later, so neither is lost.
    EXPECT_EQ(PhasesOver(3), (std::vector<int>{kEnded, kBegan, kStationary}));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(40, 40));
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectTouch(1, TouchPhase::Began, {0, 0});
    Input::InjectTouch(2, TouchPhase::Began, {500, 0});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    Input::InjectTouch(1, TouchPhase::Ended, {0, 0});
    // The first frame reports finger 1 as Ended, the second has it removed. Finger 2 is still down
    // but does not take its place.
    Frames(2);
    EXPECT_EQ(Input::touchCount(), 0) << "the second finger stays ignored until it lifts";
    Input::InjectTouch(2, TouchPhase::Ended, {500, 0});
    // The lift clears the ignored finger, and this fresh press then counts because no other finger
    // is down.
    Input::InjectTouch(2, TouchPhase::Began, {500, 0});
    Frames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    // Back on: a second finger counts.
    Input::SetMultiTouchEnabled(true);
    Input::InjectTouch(4, TouchPhase::Began, {9, 9});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
}

TEST_F(InputTest, TheMouseIsTouchZero) {
    // Without a render context the view is 1080 x 1920 and window pixels map one to one (y flipped).
    Input::HandleEvent(MouseButton(true, 100, 200));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // SDL counts y from the top and the view from the bottom: 1920 - 200 = 1720.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 1720));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 150;
    move.motion.y = 200;
    Input::HandleEvent(move);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::mousePosition(), Vector2(150, 1720));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::HandleEvent(MouseButton(false, 150, 200));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // SDL's mouse copies of finger events are not a second touch.
    Frames(1);
    // Sent after the real button's touch has gone, so that a count of 0 can only mean this press
    // was dropped.
    Input::HandleEvent(MouseButton(true, 10, 10, SDL_TOUCH_MOUSEID));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingerPositionsAreConvertedIntoTheLetterboxedView) {
    RenderContext ctx;
    // The view is smaller than the output, with bars of 30 px at the sides and 20 px above and
    // below. SDL gives finger positions as fractions of the whole output, so the bars have to be
    // subtracted.
    ctx.outputW = 600;
    ctx.outputH = 1000;
    ctx.viewX = 30;
    ctx.viewY = 20;
    ctx.viewW = 540;
    ctx.viewH = 960;
    Graphics::SetContext(&ctx);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    // SDL's finger ids can be any large number; the game sees small ones, given out from 0 in the
    // order of the presses.
    e.tfinger.fingerId = 987654321;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    Input::HandleEvent(e);
    e.tfinger.fingerId = 123456789;
    e.tfinger.x = 0.05f;  // in the left bar: 30 px of the target, view x 0
    e.tfinger.y = 0.98f;  // target y 980: the view's bottom edge
    Input::HandleEvent(e);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // x is 0.5 * 600 - 30 = 270. y is 0.5 * 1000 = 500 from the top of the output, 480 from the
    // top of the view, and so 480 from its bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(270, 960 - (500 - 20)));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(0, 0));
}

TEST_F(InputTest, KeysGoDownAndUpOnce) {
    Input::InjectKey(KeyCode::Space, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKeyDown());
    Frames(1);
    // GetKeyDown marks the frame of the press alone, while GetKey stays true as long as the key is
    // held.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::HandleEvent(Key(true, SDLK_SPACE, 1));  // auto-repeat is not a new press
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    Input::InjectKey(KeyCode::Space, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // Pressed and released between two frames: down in one frame, up in the next (G, a key bound to
    // no action, arrives as itself).
    Input::InjectKey(KeyCode::G, true);
    // As with a tap, the release waits a frame; otherwise a quick press would never be seen as
    // held.
    Input::InjectKey(KeyCode::G, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::G));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::G));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::G));
    EXPECT_FALSE(Input::GetKey(KeyCode::G));
}

// Each source is sent as a raw SDL event, so the mapping to Escape is tested too and not just the
// key state. The releases matter as well: a source left down would hide the next one's press.
TEST_F(InputTest, EscapeThePhoneBackButtonAndTheGamepadAreTheBackKey) {
    struct Source {
        const char* name;
        SDL_Event down, up;
    };
    std::vector<Source> sources;
    sources.push_back({"Escape", Key(true, SDLK_ESCAPE), Key(false, SDLK_ESCAPE)});
    sources.push_back({"AC_BACK", Key(true, SDLK_AC_BACK), Key(false, SDLK_AC_BACK)});
    for (Uint8 button : {Uint8(SDL_CONTROLLER_BUTTON_B), Uint8(SDL_CONTROLLER_BUTTON_BACK)}) {
        SDL_Event d{}, u{};
        d.type = SDL_CONTROLLERBUTTONDOWN;
        u.type = SDL_CONTROLLERBUTTONUP;
        d.cbutton.button = u.cbutton.button = button;
        sources.push_back({button == SDL_CONTROLLER_BUTTON_B ? "Pad B" : "Pad Back", d, u});
    }
    for (const Source& s : sources) {
        Input::HandleEvent(s.down);
        Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << s.name;
        Input::HandleEvent(s.up);
        Frames(1);
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape)) << s.name;
    }
}

// Escape, a phone's back gesture and the pad's Start pause whatever the player plays with: they leave the
// device in use as it was, so the tutorial and the options go on naming that device's controls.
TEST_F(InputTest, PausingKeysLeaveTheDeviceInUseAsItWas) {
    // A full tap makes touch the last device used, which gives the loop below something to
    // preserve.
    Input::InjectTouch(0, TouchPhase::Began, {0.5f, 0.5f});
    Frames(1);
    Input::InjectTouch(0, TouchPhase::Ended, {0.5f, 0.5f});
    Frames(1);
    ASSERT_EQ(Input::lastDevice(), InputDevice::Touch);
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Input::HandleEvent(Key(true, sym));
        Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
        Input::HandleEvent(Key(false, sym));
        Frames(1);
        EXPECT_EQ(Input::lastDevice(), InputDevice::Touch) << sym;
    }
    // The counterpart: an ordinary key does switch the device, so the checks above don't pass
    // merely because the device never changes.
    Input::HandleEvent(Key(true, SDLK_RIGHT));
    Frames(1);
    EXPECT_EQ(Input::lastDevice(), InputDevice::Keyboard) << "any other key is the keyboard in use";
    Input::HandleEvent(Key(false, SDLK_RIGHT));
    Frames(1);
}

TEST_F(InputTest, AxesRampFromKeysAndFallBack) {
    Input::InjectKey(KeyCode::D, true);
    Frames(1);
    // The axis climbs by 3 per second, which is 0.05 per frame; the raw axis jumps straight to 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.f / 60.f, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f);
    Frames(9);
    // Ten frames at 0.05 each give 0.5. The next 15 would bring it to 1.25, but it stops at 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    Frames(15);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.f);
    // Reversing snaps through zero at once.
    Input::InjectKey(KeyCode::D, false);
    Input::InjectKey(KeyCode::LeftArrow, true);
    Frames(1);
    // Without the snap the axis would still be at 0.95 here, on its way down from 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3.f / 60.f, 1e-5f);
    Input::InjectKey(KeyCode::LeftArrow, false);
    Frames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.f, 1e-5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.f);
    // Vertical from W and S; both held cancel out.
    Input::InjectKey(KeyCode::W, true);
    Frames(20);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.f);
    // S against W makes the target 0, so the axis sinks by 0.05 to 0.95 and does not snap, as
    // there is no opposite direction to go to.
    Input::InjectKey(KeyCode::S, true);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1.f - 3.f / 60.f, 1e-5f) << "falls back at the gravity rate";
}

TEST_F(InputTest, StickHasADeadZoneAndTheLargerSourceWins) {
    // The stick's length is about 0.18, which is still inside the dead zone.
    Input::InjectStick({0.1f, 0.15f});
    Frames(1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.f);
    Input::InjectStick({0.6f, 0});
    Frames(1);
    // What lies past the dead zone is stretched to the full range: with a zone of 0.2, (0.6 - 0.2)
    // / 0.8 = 0.5. The axis therefore starts from 0 at the zone's edge instead of jumping.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f);
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 0.5f, 1e-5f);
    Input::InjectStick({-1, 0});
    Input::InjectKey(KeyCode::D, true);
    Frames(1);
    // After one frame the key has ramped only to 0.05, so the stick's -1 is the larger. In the raw
    // axis both have size 1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.f)
        << "raw keys tie with the stick and keys come first";
}

TEST_F(InputTest, UnknownAxisIsLoggedAndReadsZero) {
    // A wrong axis name gives 0 and a log line, so the caller can go on.
    EXPECT_EQ(Input::GetAxis("Jump"), 0.f);
    EXPECT_TRUE(Logged("Input axis Jump is not set up"));
}
