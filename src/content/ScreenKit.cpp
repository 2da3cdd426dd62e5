/*
 * Supplies the widgets the screens are made of: roots, texts, buttons, panels and pictures with a
 * common look. The pieces build on each other: Label is a Value plus localisation, Choice is a
 * TextButton turned into a two-state switch, and PopUpPanel joins a veil, a panel and a title.
 * Text and icon buttons pass through Wrap, which leaves them disabled, so they must be enabled
 * before use.
 */
#include "content/ScreenKit.h"

#include "components/LocalizedText.h"
#include "content/ArtPalette.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIView.h"
#include "ui/UIButtonController.h"

namespace ScreenKit {

// The root fills its parent and fades in and out; Pop adds scaling to the fade. The element name
// is used twice: as the view's name and, with a prefix, as the object's.
RectTransform* ScreenRoot(Scene& scene, Transform* parent, const std::string& element, Entrance entrance) {
    RectTransform* root = UIFactory::CreateRect(scene, "UIE - " + element, parent, UILayout::Fill());
    auto* view = root->gameObject->AddComponent<UIView>();
    view->viewName = element;
    view->showAnimation.fade = {true, 0, 0, 0.25f, Ease::OutQuad};
    view->hideAnimation.fade = {true, 0, 0, 0.25f, Ease::InQuad};
    if (entrance == Entrance::Pop) {
        // OutBack overshoots before it settles, so the pop-up grows from 85 % to a little past
        // full size. Leaving uses a milder 92 % and no overshoot.
        view->showAnimation.scale = {true, {0.85f, 0.85f}, 0, 0.3f, Ease::OutBack};
        view->hideAnimation.scale = {true, {0.92f, 0.92f}, 0, 0.25f, Ease::InQuad};
    }
    return root;
}

Text* Label(Scene& scene, Transform* parent, std::string name, const UILayout& layout, const std::string& key,
            FontFace font, int size, Color color, TextAnchor alignment) {
    Text* t = Value(scene, parent, std::move(name), layout, font, size, color, alignment);
    auto* l = t->gameObject->AddComponent<LocalizedText>();
    // The key has to be set before Refresh, which looks up the text for it.
    l->key = key;
    l->Refresh();
    return t;
}

Text* Value(Scene& scene, Transform* parent, std::string name, const UILayout& layout, FontFace font,
            int size, Color color, TextAnchor alignment) {
    Text* t = UIFactory::CreateText(scene, std::move(name), parent, layout, "", font, size, alignment, color);
    t->shadow = true;
    t->shadowColor = ArtPalette::Hex(0x1E1B2E, 0.6f);
    t->shadowOffset = {0, -5};
    t->bestFit = true;
    // Integer arithmetic, rounded down: size 58 may shrink to 34 and size 40 to 24.
    t->bestFitMinSize = size * 3 / 5;
    return t;
}

namespace {
// The button's images should be in place before this call, since CollectImages runs here;
// IconButton adds its icon first.
UIButtonController* Wrap(::Button* b, std::function<void()> onClick) {
    b->colors.pressedColor = {0.8f, 0.8f, 0.8f, 1};
    b->onClick.AddListener(std::move(onClick));
    auto* c = b->gameObject->AddComponent<UIButtonController>();
    c->uiButton = b;
    c->CollectImages();
    c->Disable();
    return c;
}
}  // namespace

UIButtonController* TextButton(Scene& scene, Transform* parent, std::string name, const UILayout& layout,
                               Color color, const std::string& key, std::function<void()> onClick,
                               int fontSize) {
    ::Button* b =
        UIFactory::CreateButton(scene, std::move(name), parent, layout, SpriteLibrary::Get("ui/button"),
                                color, "", FontFace::Display, fontSize, Color::white());
    if (auto* img = b->GetComponent<Image>()) img->border = {0.45f, 0.45f, 0.45f, 0.45f};
    // The button itself was made with an empty caption; this child shows the text instead, because
    // a Label is localised.
    Text* label = Label(scene, b->transform, "Text", {{0, 0}, {1, 1}, {0, 8}, {-40, -20}, {0.5f, 0.5f}}, key,
                        FontFace::Display, fontSize, Color::white());
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    UIButtonController* c = Wrap(b, std::move(onClick));
    c->text = label;
    return c;
}

UIButtonController* Choice(Scene& scene, Transform* parent, const std::string& name, const UILayout& layout,
                           const std::string& key, bool localised, std::function<void()> onClick) {
    UIButtonController* b =
        TextButton(scene, parent, name, layout, ArtPalette::kSteelShade, key, std::move(onClick), 40);
    // The button's own image serves as the off look, and a second image laid over it as the on
    // look.
    Image* off = b->GetComponent<Image>();
    Image* on = UIFactory::CreateSliced(scene, "On", b->transform, UILayout::Fill(),
                                        SpriteLibrary::Get("ui/button"), ArtPalette::kEnergyShade, 0.45f);
    on->raycastTarget = false;
    // The On image was added after the label and would cover it, so the label moves to the end of
    // the drawing order.
    b->text->transform->SetAsLastSibling();
    if (!localised) {
        // Localisation is stopped first, then the key itself is shown as the text.
        b->text->GetComponent<LocalizedText>()->SetEnabled(false);
        b->text->SetText(key);
    }
    b->isSwitch = true;
    b->onState = on;
    b->offState = off;
    b->buttonImages.clear();  // its look is the switch's, never faded with the button
    // Comes after both state images are assigned, so that the switch starts in its off state with
    // them in place.
    b->Switch(false);
    return b;
}

UIButtonController* IconButton(Scene& scene, Transform* parent, std::string name, const UILayout& layout,
                               Color color, const std::string& icon, std::function<void()> onClick) {
    ::Button* b =
        UIFactory::CreateButton(scene, std::move(name), parent, layout, SpriteLibrary::Get("ui/knob"), color,
                                "", FontFace::Display, 40, Color::white());
    // Simple draws the sprite whole instead of cutting it into stretchable slices.
    if (auto* img = b->GetComponent<Image>()) img->type = Image::Type::Simple;
    // The margin is a fifth of the button's width, 30 for a width of 150. It is read from
    // sizeDelta, so the layout needs a fixed width and not stretched anchors.
    Picture(scene, b->transform, "Icon", UILayout::Fill(layout.sizeDelta.x * 0.2f), icon);
    return Wrap(b, std::move(onClick));
}

Image* Panel(Scene& scene, Transform* parent, std::string name, const UILayout& layout, Color color) {
    Image* p = UIFactory::CreateSliced(scene, std::move(name), parent, layout, SpriteLibrary::Get("ui/panel"),
                                       color, 0.25f, 1.5f);
    // Panels let touches through; in a pop-up the veil behind them takes those touches.
    p->raycastTarget = false;
    return p;
}

Image* Picture(Scene& scene, Transform* parent, std::string name, const UILayout& layout,
               const std::string& sprite, Color color, bool preserveAspect) {
    Image* i =
        UIFactory::CreateImage(scene, std::move(name), parent, layout, SpriteLibrary::Get(sprite), color);
    i->preserveAspect = preserveAspect;
    i->raycastTarget = false;
    return i;
}

Image* Veil(Scene& scene, Transform* parent) {
    // Takes touches, so nothing under a pop-up can be pressed through it.
    return UIFactory::CreateImage(scene, "Veil", parent, UILayout::Fill(), nullptr,
                                  ArtPalette::Hex(0x0E0C18, 0.72f));
}

Transform* PopUpPanel(Scene& scene, RectTransform* root, Vector2 size, float y, const std::string& titleKey,
                      Color titleColor) {
    // Made before the panel so that it lies behind it.
    Veil(scene, root->transform);
    Image* panel =
        Panel(scene, root->transform, "Panel", UILayout::At({0.5f, 0.5f}, {0, y}, size), kPanelColor);
    // Centred on the panel's top edge: 75 of its 150 height stands above the panel and 75 covers
    // it, so content has to start lower. A 960 wide panel gets an 840 wide ribbon.
    Image* ribbon = Panel(scene, panel->transform, "TitleRibbon",
                          {{0.5f, 1}, {0.5f, 1}, {0, 0}, {size.x - 120, 150}, {0.5f, 0.5f}}, titleColor);
    Text* title = Label(scene, ribbon->transform, "Title", {{0, 0}, {1, 1}, {0, 6}, {-30, 0}, {0.5f, 0.5f}},
                        titleKey, FontFace::Display, 76, Color::white());
    title->horizontalOverflow = HorizontalWrapMode::Overflow;  // one line on the ribbon, shrunk to fit
    // Callers hang their content under the panel, so their offsets are measured from it and move
    // along with y.
    return panel->transform;
}

}  // namespace ScreenKit
