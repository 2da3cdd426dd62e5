#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/SceneFixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"

namespace {
using A = InputAction;
using K = KeyCode;
using P = PadButton;

class Bindings : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Input::Install(*scene);
    }
    void TearDown() override {
        Input::Reset();
        Input::SetBindings(InputBindings::Defaults());
        SceneTest::TearDown();
    }
    static void PressKey(SDL_Keycode sym, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        Input::HandleEvent(e);
    }
    static void PressPad(SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = Uint8(button);
        Input::HandleEvent(e);
    }
};
}  // namespace

// The defaults keep the keys the game always had; a rebound action comes as its own key from the new
// key only, the key it left does nothing, and a key no action uses arrives as itself.
TEST_F(Bindings, AReboundActionComesFromItsNewKeyAndTheOldOneDoesNothing) {
    const InputBindings d = InputBindings::Defaults();
    ASSERT_TRUE(d.Valid());
    struct Case {
        K pressed, arrives;
    };
    const Case defaults[] = {{K::LeftArrow, K::LeftArrow},
                             {K::A, K::LeftArrow},
                             {K::D, K::RightArrow},
                             {K::J, K::Z},
                             {K::K, K::X},
                             {K::W, K::UpArrow},
                             {K::Space, K::Space},
                             {K::P, K::Escape},
                             {K::KeypadEnter, K::Return},
                             {K::Backspace, K::Escape},
                             {K::Escape, K::Escape},
                             {K::G, K::G},
                             {K::DownArrow, K::DownArrow}};
    for (const Case& c : defaults)
        EXPECT_EQ(d.Translate(c.pressed), c.arrives) << InputBindings::KeyName(c.pressed);
    EXPECT_EQ(d.Translate(P::B), K::Escape);
    EXPECT_EQ(d.Translate(P::A), K::Return);
    EXPECT_EQ(d.Translate(P::RightShoulder), K::Space);
    EXPECT_EQ(d.Translate(P::Start), K::Escape);
    EXPECT_EQ(d.Translate(P::LeftShoulder), K::None);

    InputBindings b = d;
    ASSERT_EQ(b.BindKey(A::SteerLeft, K::Q), InputBindings::Bind::Done);
    ASSERT_EQ(b.BindPad(A::Fire, P::RightStick), InputBindings::Bind::Done);
    EXPECT_EQ(b.Translate(K::Q), K::LeftArrow);
    EXPECT_EQ(b.Translate(K::LeftArrow), K::None);  // the action's own key, left unbound
    EXPECT_EQ(b.Translate(K::A), K::A);             // no action's: itself, and it steers nothing
    EXPECT_EQ(b.Translate(P::RightStick), K::UpArrow);
    EXPECT_EQ(b.Translate(P::DPadUp), K::None);
    EXPECT_TRUE(b.Valid());

    Input::SetBindings(b);
    PressKey(SDLK_q, true);
    Frames(1);
    EXPECT_LT(Input::GetAxisRaw("Horizontal"), 0);
    PressKey(SDLK_q, false);
    PressKey(SDLK_a, true);
    Frames(2);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    EXPECT_TRUE(Input::GetKey(K::A));
    PressKey(SDLK_a, false);
    // The bot plays by actions, whatever the player bound.
    Input::InjectAction(A::SteerLeft, true);
    Frames(1);
    EXPECT_LT(Input::GetAxisRaw("Horizontal"), 0);
}

// A key or button already doing something else is refused and names what it does; Escape and Start
// can't be bound at all; stored bindings that break these rules are not valid.
TEST_F(Bindings, AConflictOrAReservedKeyIsRefused) {
    InputBindings b = InputBindings::Defaults();
    InputAction other = A::Count;
    EXPECT_EQ(b.BindKey(A::Bomb, K::J, &other), InputBindings::Bind::Taken);
    EXPECT_EQ(other, A::AimLeft);
    EXPECT_EQ(b.BindPad(A::Pause, P::A, &other), InputBindings::Bind::Taken);
    EXPECT_EQ(other, A::Confirm);
    EXPECT_EQ(b.BindKey(A::Pause, K::Escape, &other), InputBindings::Bind::Reserved);
    EXPECT_EQ(b.BindPad(A::Bomb, P::Start, &other), InputBindings::Bind::Reserved);
    EXPECT_EQ(b.BindKey(A::Bomb, K::None), InputBindings::Bind::Reserved);
    EXPECT_EQ(b, InputBindings::Defaults());  // nothing refused changed anything
    // Binding an action's own key again is no conflict.
    EXPECT_EQ(b.BindKey(A::AimLeft, K::J), InputBindings::Bind::Done);
    EXPECT_EQ(b.keys[int(A::AimLeft)], std::vector<K>{K::J});

    InputBindings shared = InputBindings::Defaults();
    shared.keys[int(A::Bomb)].push_back(K::Z);
    EXPECT_FALSE(shared.Valid());
    InputBindings reserved = InputBindings::Defaults();
    reserved.pads[int(A::Bomb)].push_back(P::Start);
    EXPECT_FALSE(reserved.Valid());
    InputBindings keyless = InputBindings::Defaults();
    keyless.keys[int(A::Fire)].clear();
    EXPECT_FALSE(keyless.Valid());
}

// "Press a key" takes the next press of its device, which then does nothing else; Escape, Start or the
// other device cancels it. Escape and Start reach pause whatever is bound.
TEST_F(Bindings, ACaptureTakesTheNextPressAndEscapeOrStartCancelIt) {
    Input::Captured got;
    EXPECT_FALSE(Input::TakeCaptured(got));
    Input::BeginCapture(Input::Capture::Key);
    PressKey(SDLK_f, true);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(K::F));
    ASSERT_TRUE(Input::TakeCaptured(got));
    EXPECT_EQ(got.key, K::F);
    EXPECT_FALSE(got.cancelled);
    EXPECT_EQ(Input::capturing(), Input::Capture::None);
    PressKey(SDLK_f, false);

    Input::BeginCapture(Input::Capture::Pad);
    PressPad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    ASSERT_TRUE(Input::TakeCaptured(got));
    EXPECT_EQ(got.pad, P::LeftShoulder);
    PressPad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);

    struct Cancel {
        Input::Capture kind;
        bool key;
        int code;
    };
    const Cancel cancels[] = {{Input::Capture::Key, true, SDLK_ESCAPE},
                              {Input::Capture::Key, false, SDL_CONTROLLER_BUTTON_A},
                              {Input::Capture::Pad, false, SDL_CONTROLLER_BUTTON_START},
                              {Input::Capture::Pad, true, SDLK_ESCAPE},
                              {Input::Capture::Pad, true, SDLK_g}};
    for (const Cancel& c : cancels) {
        Input::BeginCapture(c.kind);
        if (c.key)
            PressKey(c.code, true);
        else
            PressPad(SDL_GameControllerButton(c.code), true);
        Frames(1);
        ASSERT_TRUE(Input::TakeCaptured(got)) << c.code;
        EXPECT_TRUE(got.cancelled) << c.code;
        EXPECT_FALSE(Input::GetKeyDown(K::Escape)) << c.code;  // a cancel is not also a back press
    }

    // Whatever is bound, Escape and Start go on pausing.
    InputBindings b = InputBindings::Defaults();
    b.BindKey(A::Pause, K::F1);
    b.BindPad(A::Back, P::Y);
    Input::SetBindings(b);
    PressKey(SDLK_ESCAPE, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(K::Escape));
    PressKey(SDLK_ESCAPE, false);
    PressPad(SDL_CONTROLLER_BUTTON_START, true);
    Frames(2);
    EXPECT_TRUE(Input::GetKey(K::Escape));
}

// Setting new bindings lets go of a key held under the old ones, so nothing stays stuck.
TEST_F(Bindings, NewBindingsReleaseTheKeysHeld) {
    PressKey(SDLK_LEFT, true);
    Frames(1);
    ASSERT_TRUE(Input::GetKey(K::LeftArrow));
    InputBindings b = InputBindings::Defaults();
    b.BindKey(A::SteerLeft, K::Q);
    Input::SetBindings(b);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(K::LeftArrow));
    PressKey(SDLK_LEFT, false);
    Frames(1);
    EXPECT_FALSE(Input::GetKey(K::LeftArrow));
}
