/*
 * Checks that the help line on the options screen follows the key bindings, first with the
 * defaults and then after a change made while the keys page is open.
 */
#include <string>

#include "GameScreensKit.h"
#include "platform/GameObject.h"
#include "platform/input/InputBindings.h"

namespace {
class ControlsHelp : public GameScreens {
  protected:
    void SetUp() override {
        GameScreens::SetUp();
        Start();
        Seconds(1.2f);
    }
    // A missing object or text gives a marker string, so the comparison fails with a readable
    // message instead of a null access.
    std::string Shown() {
        GameObject* g = scene->Find("ControlsHelp");
        Text* t = g ? g->GetComponent<Text>() : nullptr;
        return t ? t->text : "<no help line>";
    }
    static void Bind(const InputBindings& b) { Input::SetBindings(b); }
};
}  // namespace

// The options' line on the keyboard's controls names the keys bound now, also after the keys page.
TEST_F(ControlsHelp, TheKeyboardLineNamesTheKeysAsBound) {
    gc->OnClickOption_MenuScreen();
    Seconds(1);
    EXPECT_EQ(Shown(), "Left/A and Right/D: drive. Hold Z/J or X/K: turn the gun and fire. Up/W: fire. Space: bomb.");

    gc->OnClickBindings_OptionScreen();
    Seconds(1);
    InputBindings b = InputBindings::Defaults();
    // Replaces the whole key list, so "Left/A" becomes plain "H"; the gun and fire keys keep their
    // defaults.
    b.keys[int(InputAction::SteerLeft)] = {KeyCode::H};
    b.keys[int(InputAction::SteerRight)] = {KeyCode::L};
    b.keys[int(InputAction::Bomb)] = {KeyCode::B};
    ASSERT_TRUE(b.Valid());
    Bind(b);
    // Coming back from the keys page must rebuild the line.
    gc->OnClickBack_BindingsScreen();
    Seconds(1);
    EXPECT_EQ(Shown(), "H and L: drive. Hold Z/J or X/K: turn the gun and fire. Up/W: fire. B: bomb.");
}
