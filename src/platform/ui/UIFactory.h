#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/ui/Text.h"

class Scene;
class Transform;
class Canvas;
class RectTransform;
class Image;
class Button;
class Slider;
class Joystick;
struct Sprite;

// Where an element sits in its parent (the RectTransform model's five values).
struct UILayout {
    Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // A fixed-size element whose centre is `position` from the anchor point (fractions of the parent).
    static UILayout At(Vector2 anchor, Vector2 position, Vector2 size) {
        return {anchor, anchor, position, size, {0.5f, 0.5f}};
    }
    // Stretched over the parent, inset by `inset` canvas units on every side.
    static UILayout Fill(float inset = 0) {
        return {{0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset}, {0.5f, 0.5f}};
    }
};

// Builders for the usual UI elements, so that screens read as layout rather than wiring. Every element is
// a new object under `parent` with a RectTransform laid out as given. Sprites are the library's (may be
// nullptr for flat colour).
namespace UIFactory {
// A root canvas object (Canvas + its RectTransform).
Canvas* CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
RectTransform* CreateRect(Scene& scene, std::string name, Transform* parent, const UILayout& layout);
Image* CreateImage(Scene& scene, std::string name, Transform* parent, const UILayout& layout, Sprite* sprite,
                   Color color = Color::white());
// A nine-sliced image (panels, buttons) with borders of `border` (fraction of the sprite) on every side.
Image* CreateSliced(Scene& scene, std::string name, Transform* parent, const UILayout& layout, Sprite* sprite,
                    Color color, float border, float borderScale = 1);
Text* CreateText(Scene& scene, std::string name, Transform* parent, const UILayout& layout,
                 std::string_view text, FontFace font, int fontSize, TextAnchor alignment,
                 Color color = Color::white());
// A button: a (sliced when `sprite` is set) background image as its target graphic and a centred label
// child named "Text" (none when `label` is empty).
Button* CreateButton(Scene& scene, std::string name, Transform* parent, const UILayout& layout,
                     Sprite* sprite, Color color, std::string_view label, FontFace font = FontFace::Display,
                     int fontSize = 56, Color labelColor = Color::white());
// A horizontal slider: a track image, a fill from the left and a round handle in a slide area inset by
// half the handle, so the handle's centre reaches both ends.
Slider* CreateSlider(Scene& scene, std::string name, Transform* parent, const UILayout& layout, Sprite* track,
                     Sprite* handle, Color trackColor, Color fillColor, Color handleColor);
// A joystick: a transparent touch area (the layout), a base of `baseSize` canvas units at its centre and a
// knob of `knobSize` on the base.
Joystick* CreateJoystick(Scene& scene, std::string name, Transform* parent, const UILayout& area,
                         float baseSize, float knobSize, Sprite* base, Sprite* knob, Color baseColor,
                         Color knobColor);
}  // namespace UIFactory
