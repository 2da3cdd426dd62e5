#pragma once

#include <string>

#include "GameScreensKit.h"
#include "ui/KeyboardFocus.h"
#include "ui/UIButtonController.h"

// The game's screens after start-up, with their focus ring at hand.
class FocusScreens : public GameScreens {
protected:
    void SetUp() override {
        GameScreens::SetUp();
        Start();
        focus = ui->GetComponent<KeyboardFocus>();
        ASSERT_NE(focus, nullptr);
    }
    // The name of the focused control's object, or "<none>".
    std::string Focused() const { return focus->focused() ? focus->focused()->gameObject->name : "<none>"; }
    KeyboardFocus* focus = nullptr;
};
