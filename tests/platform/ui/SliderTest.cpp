#include <gtest/gtest.h>

#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"

// A 600 x 60 slider at the canvas centre: its box spans x 240..840, y 930..990; the handle's centre
// travels 270..810 (the slide area is inset by half the 60-unit handle).
class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        slider =
            UIFactory::CreateSlider(*scene, "Slider", root, UILayout::At({0.5f, 0.5f}, {0, 0}, {600, 60}),
                                    nullptr, nullptr, Color::black(), Color::white(), Color::white());
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        slider->onRelease.AddListener([this] { ++releases; });
        Frames(1);
    }
    static Vector2 AtValue(float n) { return {270 + 540 * n, 960}; }

    Slider* slider = nullptr;
    std::vector<float> values;
    int releases = 0;
};

TEST_F(SliderTest, PressInsideSetsValueDragPinsToTheEndsReleaseEndsTheGrab) {
    Touch(2, TouchPhase::Began, AtValue(0.25f));
    EXPECT_TRUE(slider->isDragging());
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    Touch(2, TouchPhase::Moved, {2000, 1500});  // far beyond the right end, and off the box vertically
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 1.f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 1.f);
    Touch(2, TouchPhase::Moved, {-100, 960});
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    Touch(2, TouchPhase::Ended, {-100, 960});
    EXPECT_FALSE(slider->isDragging());
    EXPECT_EQ(releases, 1);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(values[1], 1.f);
    EXPECT_FLOAT_EQ(values[2], 0.f);
}

TEST_F(SliderTest, PressThatBeginsOutsideTheBoxIsIgnoredEvenOnTheHandle) {
    slider->SetValueWithoutNotify(0.5f);
    // A big handle that sticks out above and below the slider's box.
    slider->handleRect->SetSizeDelta({160, 160});
    Vector2 handleTop{540, 1030};  // on the handle, 40 units above the box
    ASSERT_EQ(EventSystem::SelectableAt(handleTop), slider) << "the touch does reach the slider";
    Touch(4, TouchPhase::Began, handleTop);
    EXPECT_FALSE(slider->isDragging());
    Touch(4, TouchPhase::Moved, AtValue(0.9f));  // dragged into the box
    Touch(4, TouchPhase::Ended, AtValue(0.9f));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(releases, 0);
    // A press off the slider altogether is not its business either.
    Touch(4, TouchPhase::Began, {540, 1500});
    Touch(4, TouchPhase::Moved, AtValue(0.1f));
    Touch(4, TouchPhase::Ended, AtValue(0.1f));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(SliderTest, RangeAndWholeNumbers) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.f);
    EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-5f);
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10.f);
    Touch(1, TouchPhase::Began, AtValue(0.66f));
    EXPECT_FLOAT_EQ(slider->value(), 7.f);
    Touch(1, TouchPhase::Ended, AtValue(0.66f));
    // Setting the same value again does not notify.
    size_t before = values.size();
    slider->SetValue(7);
    EXPECT_EQ(values.size(), before);
}
