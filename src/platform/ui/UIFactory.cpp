/*
 * Builds canvases, rects and widgets as game objects in a scene and hands back the component the
 * caller will use. CreateRect is the base step: CreateImage and CreateText add a graphic to its
 * object, CreateSliced extends CreateImage, and the button, slider and joystick builders assemble
 * those pieces into small hierarchies. Composite builders create the children first, then point
 * the controlling component at them. Which part receives touches is decided here through
 * raycastTarget.
 */
#include "platform/ui/UIFactory.h"

#include "platform/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace {
void ApplyLayout(RectTransform* rt, const UILayout& l) {
    rt->SetAnchors(l.anchorMin, l.anchorMax);
    rt->SetPivot(l.pivot);
    rt->SetSizeDelta(l.sizeDelta);
    rt->SetAnchoredPosition(l.anchoredPosition);
}
}  // namespace

// The sorting order is assigned before UpdateRoot, so that call already sees the final value. The
// RectTransform is added ahead of the Canvas that shares its object.
Canvas* UIFactory::CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject* g = scene.CreateGameObject(std::move(name));
    g->layer = 5;  // the UI layer
    g->AddComponent<RectTransform>();
    auto* c = g->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    c->UpdateRoot();
    return c;
}

RectTransform* UIFactory::CreateRect(Scene& scene, std::string name, Transform* parent,
                                     const UILayout& layout) {
    GameObject* g = scene.CreateGameObject(std::move(name), parent);
    g->layer = 5;
    auto* rt = g->AddComponent<RectTransform>();
    ApplyLayout(rt, layout);
    return rt;
}

Image* UIFactory::CreateImage(Scene& scene, std::string name, Transform* parent, const UILayout& layout,
                              Sprite* sprite, Color color) {
    RectTransform* rt = CreateRect(scene, std::move(name), parent, layout);
    auto* img = rt->gameObject->AddComponent<Image>();
    img->sprite = sprite;
    img->color = color;
    return img;
}

// One fraction serves all four borders, so corners keep the sprite's proportions. borderScale then
// sizes those borders on screen independently of the element's size.
Image* UIFactory::CreateSliced(Scene& scene, std::string name, Transform* parent, const UILayout& layout,
                               Sprite* sprite, Color color, float border, float borderScale) {
    Image* img = CreateImage(scene, std::move(name), parent, layout, sprite, color);
    img->type = Image::Type::Sliced;
    img->border = {border, border, border, border};
    img->borderScale = borderScale;
    return img;
}

Text* UIFactory::CreateText(Scene& scene, std::string name, Transform* parent, const UILayout& layout,
                            std::string_view text, FontFace font, int fontSize, TextAnchor alignment,
                            Color color) {
    RectTransform* rt = CreateRect(scene, std::move(name), parent, layout);
    auto* t = rt->gameObject->AddComponent<Text>();
    t->SetText(text);
    t->font = font;
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->color = color;
    return t;
}

Button* UIFactory::CreateButton(Scene& scene, std::string name, Transform* parent, const UILayout& layout,
                                Sprite* sprite, Color color, std::string_view label, FontFace font,
                                int fontSize, Color labelColor) {
    // The name is moved in both branches, but only the chosen one is evaluated, so it is consumed
    // once. Without a sprite there is nothing to slice, and a plain image gives a flat rectangle.
    Image* bg = sprite ? CreateSliced(scene, std::move(name), parent, layout, sprite, color, 0.45f)
                       : CreateImage(scene, std::move(name), parent, layout, nullptr, color);
    auto* b = bg->gameObject->AddComponent<Button>();
    b->targetGraphic = bg;
    if (!label.empty()) {
        // The label needs no raycast change, because Text's constructor already turns
        // raycastTarget off and touches fall to the background.
        Text* t = CreateText(scene, "Text", bg->transform, UILayout::Fill(), label, font, fontSize,
                             TextAnchor::MiddleCenter, labelColor);
        // Overflow keeps a label wider than the button on one line instead of wrapping it at the
        // button's width.
        t->horizontalOverflow = HorizontalWrapMode::Overflow;
    }
    return b;
}

Slider* UIFactory::CreateSlider(Scene& scene, std::string name, Transform* parent, const UILayout& layout,
                                Sprite* track, Sprite* handle, Color trackColor, Color fillColor,
                                Color handleColor) {
    RectTransform* root = CreateRect(scene, std::move(name), parent, layout);
    auto* slider = root->gameObject->AddComponent<Slider>();
    // The proportions of every part derive from sizeDelta.y, so the layout must give the slider a
    // fixed height. With vertically stretched anchors this value would be an inset, not a height.
    // A height of 100 gives a track 36 high and a 100 by 100 handle.
    float h = layout.sizeDelta.y;
    float trackH = h * 0.36f;
    // The slider's own transparent graphic makes its whole box touchable.
    auto* hit = root->gameObject->AddComponent<Image>();
    hit->color = Color::clear();
    // Round ends: the border strips are half the track's height.
    float trackScale =
        track && track->sizeUnits.y > 0 ? trackH / (2 * 0.45f * track->sizeUnits.y * 96.f) : 1.f;
    CreateSliced(scene, "Background", root->transform,
                 {{0, 0.5f}, {1, 0.5f}, {0, 0}, {0, trackH}, {0.5f, 0.5f}}, track, trackColor, 0.45f,
                 trackScale)
        ->raycastTarget = false;
    // The fill area and the slide area are inset by half a handle, so the handle's centre spans the track;
    // the fill reaches back to the track's left end.
    RectTransform* fillArea = CreateRect(scene, "Fill Area", root->transform,
                                         {{0, 0.5f}, {1, 0.5f}, {0, 0}, {-h, trackH}, {0.5f, 0.5f}});
    // The fill area starts half a handle inside the track, so the offset of -h/2 brings the fill's
    // left edge back to the track's end. Its width of h/2 with both x anchors at 0 puts the right
    // edge on the fill area's left edge, level with the handle's centre at the start. For h = 100
    // it runs from -50 to 0 in the fill area.
    Image* fill = CreateSliced(scene, "Fill", fillArea->transform,
                               {{0, 0}, {0, 1}, {-h * 0.5f, 0}, {h * 0.5f, 0}, {0, 0.5f}}, track, fillColor,
                               0.45f, trackScale);
    fill->raycastTarget = false;
    // The slide area has the same horizontal inset as the fill area, -h in total, so an equal x
    // anchor in both marks the same place on the track.
    RectTransform* area = CreateRect(scene, "Handle Slide Area", root->transform,
                                     {{0, 0}, {1, 1}, {0, 0}, {-h, 0}, {0.5f, 0.5f}});
    Image* knob = CreateImage(scene, "Handle", area->transform,
                              {{0, 0.5f}, {0, 0.5f}, {0, 0}, {h, h}, {0.5f, 0.5f}}, handle, handleColor);
    slider->fillRect = fill->rectTransform();
    slider->handleRect = knob->rectTransform();
    slider->targetGraphic = knob;
    // The starting value goes in last, once the slider has its fill and handle.
    slider->SetValueWithoutNotify(slider->minValue);
    return slider;
}

Joystick* UIFactory::CreateJoystick(Scene& scene, std::string name, Transform* parent, const UILayout& area,
                                    float baseSize, float knobSize, Sprite* base, Sprite* knob,
                                    Color baseColor, Color knobColor) {
    // The outer image is the touch area; base and knob have raycasts off so they don't intercept
    // touches meant for it. The knob is a child of the base, so moving the base carries the knob
    // along.
    Image* touch = CreateImage(scene, std::move(name), parent, area, nullptr, Color::clear());
    auto* js = touch->gameObject->AddComponent<Joystick>();
    Image* b = CreateImage(scene, "Background", touch->transform,
                           UILayout::At({0.5f, 0.5f}, {0, 0}, {baseSize, baseSize}), base, baseColor);
    b->raycastTarget = false;
    Image* k = CreateImage(scene, "Handle", b->transform,
                           UILayout::At({0.5f, 0.5f}, {0, 0}, {knobSize, knobSize}), knob, knobColor);
    k->raycastTarget = false;
    js->background = b->rectTransform();
    js->handle = k->rectTransform();
    return js;
}
