#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/ui/UIFactory.h"

class Image;
class RectTransform;
class Scene;
class Text;
class Transform;
class UIButtonController;
class UIView;

// Building blocks of the game's screens: screen roots with their UI view, localised labels, buttons
// wrapped for the screens, panels and pictures. Sizes and positions are canvas units (1080 x 1920).
namespace ScreenKit {
// How a screen comes in and goes out.
enum class Entrance { Fade, Pop };

// A full-canvas screen root named "UIE - " + element (the six-character prefix the screens drop), with
// its UI view.
RectTransform* ScreenRoot(Scene& scene, Transform* parent, const std::string& element, Entrance entrance);
// A UI text that follows the language: the translation of `key`.
Text* Label(Scene& scene, Transform* parent, std::string name, const UILayout& layout, const std::string& key,
            FontFace font, int size, Color color, TextAnchor alignment = TextAnchor::MiddleCenter);
// A UI text filled by code.
Text* Value(Scene& scene, Transform* parent, std::string name, const UILayout& layout, FontFace font,
            int size, Color color, TextAnchor alignment = TextAnchor::MiddleCenter);
// A chunky button with a localised label; `onClick` runs on every click. Built disabled.
UIButtonController* TextButton(Scene& scene, Transform* parent, std::string name, const UILayout& layout,
                               Color color, const std::string& key, std::function<void()> onClick,
                               int fontSize = 64);
// A switch button of a group of choices: dark when off, bright when on, its label on top (`key` shown as
// it stands when not `localised`, as a language's own name is). Built disabled and off.
UIButtonController* Choice(Scene& scene, Transform* parent, const std::string& name, const UILayout& layout,
                           const std::string& key, bool localised, std::function<void()> onClick);
// A round image-only button showing `icon`.
UIButtonController* IconButton(Scene& scene, Transform* parent, std::string name, const UILayout& layout,
                               Color color, const std::string& icon, std::function<void()> onClick);
// A rounded panel.
Image* Panel(Scene& scene, Transform* parent, std::string name, const UILayout& layout, Color color);
// A picture that takes no touches; `preserveAspect` fits it into the rectangle.
Image* Picture(Scene& scene, Transform* parent, std::string name, const UILayout& layout,
               const std::string& sprite, Color color = Color::white(), bool preserveAspect = true);
// The dark veil behind a pop-up.
Image* Veil(Scene& scene, Transform* parent);
// A pop-up's veil and panel with a title ribbon in `titleColor`; answers the panel.
Transform* PopUpPanel(Scene& scene, RectTransform* root, Vector2 size, float y, const std::string& titleKey,
                      Color titleColor);
// The colour of pop-up panels and cards.
constexpr Color kPanelColor{0x24 / 255.f, 0x30 / 255.f, 0x4F / 255.f, 1};
}  // namespace ScreenKit
