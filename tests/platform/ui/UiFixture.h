#pragma once

#include <gtest/gtest.h>

#include "platform/SceneFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

// A scene with input installed and one overlay canvas. Without a render context the view is the
// reference 1080 x 1920, so screen pixels equal canvas units and the canvas centre is (540, 960).
class UiTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Input::Install(*scene);
        EventSystem::Reset();
        canvas = UIFactory::CreateCanvas(*scene, "Canvas");
        root = canvas->transform;
    }
    void TearDown() override {
        EventSystem::Reset();
        Input::Reset();
        SceneTest::TearDown();
    }
    RectTransform* Rect(const char* name, Transform* parent, const UILayout& layout) {
        return UIFactory::CreateRect(*scene, name, parent, layout);
    }
    // A touch event, then one frame so that it is applied.
    void Touch(int finger, TouchPhase phase, Vector2 at) {
        Input::InjectTouch(finger, phase, at);
        Frames(1);
    }

    Canvas* canvas = nullptr;
    Transform* root = nullptr;
};
