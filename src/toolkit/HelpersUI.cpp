// Canvas, UI rectangle, UI alpha and text-measure helpers of Helpers.
#include <cmath>

#include "core/CameraInstance.h"
#include "core/MasterCanvasInstance.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "toolkit/Helpers.h"

namespace {
// a / b, or 0 across an empty extent.
float Fraction(float a, float b) {
    return b != 0 ? a / b : 0.f;
}

const RectTransform* ParentOf(const RectTransform* r) {
    // Null for a null rectangle as well as for one without a parent, so a single check of this
    // result covers both cases in the callers below.
    return r ? r->parentRect() : nullptr;
}
}  // namespace

// ---- Touch and canvas ----

Vector2 Helpers::GetTouchWorldPosition() {
    Camera* cam = CameraInstance::camera();
    if (!cam || Input::touchCount() == 0) {
        Log::Line(cam ? "GetTouchWorldPosition: no touch" : "Can't find camera");
        return {};
    }
    Vector2 screen = Input::GetTouch(0).position;
    Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

RectTransform* Helpers::MasterCanvasRect() {
    // The registered master canvas takes precedence; the search through the sorted canvases runs
    // only when there is none, and takes the first active root canvas that has a rectangle.
    if (RectTransform* r = MasterCanvasInstance::Rect()) return r;
    // Without a master canvas: the lowest root canvas (the main one; pop-ups sort above it).
    for (Canvas* c : Canvas::sorted())
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            if (RectTransform* r = c->rectTransform()) return r;
    return nullptr;
}

float Helpers::MasterCanvasSizeWidth() {
    const RectTransform* r = MasterCanvasRect();
    // Reads sizeDelta alone, with no anchor share added. AnchorSizeWidth relies on this to end its
    // climb through the parents at the master canvas.
    return r ? r->sizeDelta().x : 0.f;
}

float Helpers::MasterCanvasSizeHeight() {
    const RectTransform* r = MasterCanvasRect();
    return r ? r->sizeDelta().y : 0.f;
}

float Helpers::MasterCanvasLossyScaleX() {
    const RectTransform* r = MasterCanvasRect();
    // Falls back to 1 and not 0 because RectLossyScaleX divides by it: without a canvas the
    // rectangle's own scale then passes through unchanged.
    return r ? r->transform->lossyScale().x : 1.f;
}

float Helpers::MasterCanvasLossyScaleY() {
    const RectTransform* r = MasterCanvasRect();
    return r ? r->transform->lossyScale().y : 1.f;
}

float Helpers::WidthSizeToUIFactor() {
    // With the right edge at 5 and a canvas 1000 units wide, the factor is 10 / 1000 = 0.01 world
    // units per canvas unit.
    return Fraction(2 * RightScreenUIPosition(), MasterCanvasSizeWidth());
}
float Helpers::HeightSizeToUIFactor() {
    return Fraction(2 * TopScreenUIPosition(), MasterCanvasSizeHeight());
}

// ---- Rectangle measures ----

RectTransform* Helpers::Rect(Transform* t) {
    if (!t) return nullptr;
    // The lookup goes through the game object, so the transform passed in can be any object's, and
    // the log line names the one that has no rectangle.
    RectTransform* r = t->gameObject->GetComponent<RectTransform>();
    if (!r) Log::Line("Rect: " + t->gameObject->name + " has no RectTransform");
    return r;
}

float Helpers::AnchorSizeWidth(const RectTransform* r) {
    if (!r) return 0;
    const RectTransform* parent = ParentOf(r);
    // Recurses with RectSizeWidth up the parent chain until it meets the master canvas or a
    // rectangle without a parent, whose parent width is taken as 1. On a 1000-wide canvas, a
    // parent anchored 0 to 0.5 with sizeDelta 20 is 520 wide; a child anchored 0.5 to 1 in it has
    // an anchor width of 260.
    float parentWidth = !parent                        ? 1.f
                        : parent == MasterCanvasRect() ? MasterCanvasSizeWidth()
                                                       : RectSizeWidth(parent);
    return parentWidth * (r->anchorMax().x - r->anchorMin().x);
}

float Helpers::AnchorSizeHeight(const RectTransform* r) {
    if (!r) return 0;
    const RectTransform* parent = ParentOf(r);
    // The vertical twin of AnchorSizeWidth, climbing through RectSizeHeight; a change to the
    // stopping rule belongs in both.
    float parentHeight = !parent                        ? 1.f
                         : parent == MasterCanvasRect() ? MasterCanvasSizeHeight()
                                                        : RectSizeHeight(parent);
    return parentHeight * (r->anchorMax().y - r->anchorMin().y);
}

float Helpers::RectSizeWidth(const RectTransform* r) {
    // sizeDelta is what the rectangle adds to its anchor box, and is negative for one inset from
    // it: an anchor width of 260 with sizeDelta -10 gives 250. With both anchors at one point the
    // anchor share is 0 and sizeDelta is the whole size.
    return r ? r->sizeDelta().x + AnchorSizeWidth(r) : 0.f;
}
float Helpers::RectSizeHeight(const RectTransform* r) {
    return r ? r->sizeDelta().y + AnchorSizeHeight(r) : 0.f;
}

float Helpers::RectLossyScaleX(const RectTransform* r) {
    // Dividing by the canvas scale leaves the scale relative to the canvas. WidthSizeToUIFactor
    // already covers the step from canvas to world units, so keeping the canvas scale in would
    // count it twice.
    return r ? Fraction(r->transform->lossyScale().x, MasterCanvasLossyScaleX()) : 0.f;
}

float Helpers::RectLossyScaleY(const RectTransform* r) {
    return r ? Fraction(r->transform->lossyScale().y, MasterCanvasLossyScaleY()) : 0.f;
}

float Helpers::RectUIWidth(const RectTransform* r) {
    // A mirrored rectangle has a negative scale; the absolute value keeps its width positive and
    // so its left edge left of its right one. Scale -1, size 200 and factor 0.01 give 2.
    return std::fabs(RectLossyScaleX(r) * RectSizeWidth(r) * WidthSizeToUIFactor());
}

float Helpers::RectUIHeight(const RectTransform* r) {
    return std::fabs(RectLossyScaleY(r) * RectSizeHeight(r) * HeightSizeToUIFactor());
}

float Helpers::RectLeftUIPosition(const RectTransform* r) {
    // Half the world width to each side of the position: at x = 3 with width 2 the edges are 2 and
    // 4. This matches the drawn rectangle when its pivot is at the centre.
    return r ? r->transform->position().x - RectUIWidth(r) * 0.5f : 0.f;
}
float Helpers::RectRightUIPosition(const RectTransform* r) {
    return r ? r->transform->position().x + RectUIWidth(r) * 0.5f : 0.f;
}
float Helpers::RectBottomUIPosition(const RectTransform* r) {
    return r ? r->transform->position().y - RectUIHeight(r) * 0.5f : 0.f;
}
float Helpers::RectTopUIPosition(const RectTransform* r) {
    return r ? r->transform->position().y + RectUIHeight(r) * 0.5f : 0.f;
}

float Helpers::AnchorUIWidth(const RectTransform* r) {
    // The anchor span is applied to the whole camera width, not to the parent's, so the result
    // suits a rectangle whose parent fills the screen.
    return r ? (r->anchorMax().x - r->anchorMin().x) * CameraWidth() : 0.f;
}

float Helpers::AnchorUIHeight(const RectTransform* r) {
    return r ? (r->anchorMax().y - r->anchorMin().y) * CameraHeight() : 0.f;
}

// ---- Placement across the parent ----

float Helpers::GetXPositionFollowingParentRect(const RectTransform* r) {
    const RectTransform* p = ParentOf(r);
    if (!p) return 0;
    float left = RectLeftUIPosition(p);
    // With the parent from -4 to 4 and the rectangle at x = 2, this is 6 / 8 = 0.75. The value
    // leaves 0..1 when the position lies outside the parent.
    return Fraction(r->transform->position().x - left, RectRightUIPosition(p) - left);
}

float Helpers::GetYPositionFollowingParentRect(const RectTransform* r) {
    const RectTransform* p = ParentOf(r);
    if (!p) return 0;
    float bottom = RectBottomUIPosition(p);
    return Fraction(r->transform->position().y - bottom, RectTopUIPosition(p) - bottom);
}

void Helpers::SetXPositionFollowingParentRect(RectTransform* r, float offset) {
    const RectTransform* p = ParentOf(r);
    if (!p) return;
    float left = RectLeftUIPosition(p);
    // The inverse of GetXPositionFollowingParentRect: with the parent from -4 to 4, offset 0.75
    // gives -4 + 8 * 0.75 = 2. The offset is not clamped, so 1.5 places it at 8, beyond the right
    // edge.
    SetX(r->transform, left + (RectRightUIPosition(p) - left) * offset);
}

void Helpers::SetYPositionFollowingParentRect(RectTransform* r, float offset) {
    const RectTransform* p = ParentOf(r);
    if (!p) return;
    float bottom = RectBottomUIPosition(p);
    SetY(r->transform, bottom + (RectTopUIPosition(p) - bottom) * offset);
}

float Helpers::GetAnchorLeftToCurrentRealSizePosition(const RectTransform* r) {
    const RectTransform* p = ParentOf(r);
    if (!p) return 0;
    float left = RectLeftUIPosition(p);
    // With the parent from -4 to 4 and the rectangle from -2 to 2, the left edge lies at 2 / 8 =
    // 0.25 and the right one at 6 / 8 = 0.75.
    return Fraction(RectLeftUIPosition(r) - left, RectRightUIPosition(p) - left);
}

float Helpers::GetAnchorRightToCurrentRealSizePosition(const RectTransform* r) {
    const RectTransform* p = ParentOf(r);
    if (!p) return 0;
    float left = RectLeftUIPosition(p);
    // The right edge is measured from the parent's left edge too, so both fractions share one
    // origin and can be used directly as anchorMin and anchorMax.
    return Fraction(RectRightUIPosition(r) - left, RectRightUIPosition(p) - left);
}

float Helpers::GetAnchorBottomToCurrentRealSizePosition(const RectTransform* r) {
    const RectTransform* p = ParentOf(r);
    if (!p) return 0;
    float bottom = RectBottomUIPosition(p);
    return Fraction(RectBottomUIPosition(r) - bottom, RectTopUIPosition(p) - bottom);
}

float Helpers::GetAnchorTopToCurrentRealSizePosition(const RectTransform* r) {
    const RectTransform* p = ParentOf(r);
    if (!p) return 0;
    float bottom = RectBottomUIPosition(p);
    // Fractions grow upwards from the parent's bottom, so the top edge of a rectangle that fills
    // its parent gives 1.
    return Fraction(RectTopUIPosition(r) - bottom, RectTopUIPosition(p) - bottom);
}

// ---- Anchors and insets ----

void Helpers::SetLeft(RectTransform* r, float left) {
    // offsetMin holds the left and bottom offsets together, so the bottom one is read back and
    // written unchanged.
    if (r) r->SetOffsetMin({left, r->offsetMin().y});
}
void Helpers::SetRight(RectTransform* r, float right) {
    // Insets count inwards, while offsetMax grows to the right and upwards, hence the minus sign:
    // an inset of 10 is stored as -10.
    if (r) r->SetOffsetMax({-right, r->offsetMax().y});
}
void Helpers::SetTop(RectTransform* r, float top) {
    if (r) r->SetOffsetMax({r->offsetMax().x, -top});
}
void Helpers::SetBottom(RectTransform* r, float bottom) {
    if (r) r->SetOffsetMin({r->offsetMin().x, bottom});
}

void Helpers::Zero(RectTransform* r) {
    // Each call rewrites one component, so after all four both offsets are (0, 0) and the edges
    // coincide with the anchor box.
    SetLeft(r, 0);
    SetRight(r, 0);
    SetTop(r, 0);
    SetBottom(r, 0);
}

void Helpers::SetAnchorToFull(RectTransform* r) {
    if (!ParentOf(r)) return;
    // The anchors are set before the offsets are zeroed, because the offsets are insets from the
    // anchor box they define.
    r->SetAnchors({0, 0}, {1, 1});
    r->transform->localScale = {1, 1, 1};
    Zero(r);
}

void Helpers::SetAnchorToCurrentRealSize(RectTransform* r) {
    if (!ParentOf(r)) return;
    // All four fractions must be read before SetAnchors: they come from the current width and
    // height, which are themselves computed from the anchors.
    float left = GetAnchorLeftToCurrentRealSizePosition(r);
    float bottom = GetAnchorBottomToCurrentRealSizePosition(r);
    float right = GetAnchorRightToCurrentRealSizePosition(r);
    float top = GetAnchorTopToCurrentRealSizePosition(r);
    r->SetAnchors({left, bottom}, {right, top});
    // The fractions were measured on the scaled size, so the anchors now carry the scale; leaving
    // it on the transform would apply it a second time. OneScale keeps the signs, so a mirrored
    // rectangle stays mirrored.
    OneScale(r->transform);
    Zero(r);
}

namespace {
void AnchorPointKeepingSize(RectTransform* r, Vector2 anchor, float width, float height, Vector3 scale) {
    // With both anchors at one point the anchor span is 0, so the size has to be carried by
    // sizeDelta alone.
    r->SetAnchors(anchor, anchor);
    r->SetAnchoredPosition({0, 0});
    Helpers::OneScale(r->transform);
    // The size of the old local scale moves into sizeDelta, since OneScale has just reduced the
    // scale to 1 or -1. Width 100 with scale.x = -2 becomes 200 at scale -1. `scale` and the sizes
    // are passed by value, so they still hold what was measured before the changes.
    r->SetSizeDelta({width * std::fabs(scale.x), height * std::fabs(scale.y)});
}
}  // namespace

void Helpers::SetAnchorToCurrentRealSizeTopLeft(RectTransform* r) {
    if (!ParentOf(r)) return;
    float left = GetAnchorLeftToCurrentRealSizePosition(r);
    float top = GetAnchorTopToCurrentRealSizePosition(r);
    AnchorPointKeepingSize(r, {left, top}, RectSizeWidth(r), RectSizeHeight(r), r->transform->localScale);
}

void Helpers::SetAnchorToCurrentRealSizeMiddle(RectTransform* r) {
    if (!ParentOf(r)) return;
    float left = GetAnchorLeftToCurrentRealSizePosition(r);
    float right = GetAnchorRightToCurrentRealSizePosition(r);
    float top = GetAnchorTopToCurrentRealSizePosition(r);
    float bottom = GetAnchorBottomToCurrentRealSizePosition(r);
    // The anchor is the midpoint of the measured edges: left 0.25 and right 0.75 give 0.5.
    AnchorPointKeepingSize(r, {(left + right) / 2, (top + bottom) / 2}, RectSizeWidth(r), RectSizeHeight(r),
                           r->transform->localScale);
}

bool Helpers::IsAnchorPoint(const RectTransform* r) {
    return r && r->anchorMin() == r->anchorMax();
}

bool Helpers::IsCenterToAnchor(const RectTransform* r) {
    return r && r->anchoredPosition() == Vector2{0, 0};
}

void Helpers::SetPositionToAnchorPoint(RectTransform* r) {
    if (r) r->SetAnchoredPosition({0, 0});
}

int Helpers::SpriteWidth(const Image* image) {
    return image && image->sprite ? image->sprite->w : 0;
}
int Helpers::SpriteHeight(const Image* image) {
    return image && image->sprite ? image->sprite->h : 0;
}

// ---- UI alpha ----

void Helpers::ConditionAlpha(bool condition, Image* image) {
    if (image) image->color.a = condition ? 1.f : 0.f;
}

void Helpers::ConditionAlpha(bool condition, std::span<Image* const> images) {
    // Null entries are skipped by the single-image overload, so the span may contain gaps.
    for (Image* i : images) ConditionAlpha(condition, i);
}

Image* Helpers::alpha_zero(Image* image) {
    if (image) image->color.a = 0;
    return image;
}

Text* Helpers::alpha_zero(Text* text) {
    if (text) text->color.a = 0;
    return text;
}

Image* Helpers::alpha_max(Image* image) {
    if (image) image->color.a = 1;
    return image;
}

Text* Helpers::alpha(Text* text, float value) {
    // The value is stored as given, without clamping to 0..1.
    if (text) text->color.a = value;
    return text;
}

// ---- Text measures ----

float Helpers::CharacterWidth(const Text* text, uint32_t character) {
    return text ? text->CharacterAdvance(character) : 0.f;
}

float Helpers::DistanceBetweenCharacterInSize(const Text* text, uint32_t a, uint32_t b) {
    // For widths 10 and 20 the centres are 5 + 10 = 15 apart.
    return CharacterWidth(text, a) * 0.5f + CharacterWidth(text, b) * 0.5f;
}

float Helpers::DistanceBetweenCharacterInUI(const Text* text, uint32_t a, uint32_t b) {
    return DistanceBetweenCharacterInSize(text, a, b) * WidthSizeToUIFactor();
}

float Helpers::TextLengthInSize(const Text* text) {
    if (!text) return 0;
    float length = 0, previous = 0;
    bool first = true;
    // The loop has no step of its own: it relies on Utf8::Decode moving `pos` past the character
    // it reads.
    for (size_t pos = 0; pos < text->text.size();) {
        float width = CharacterWidth(text, Utf8::Decode(text->text, pos));
        // Adds the distance between neighbouring centres, so half of the first and half of the
        // last width stay out. Widths 10, 20 and 30 give 15 + 25 = 40. The `first` flag keeps the
        // first character from adding half its own width.
        if (!first) length += width * 0.5f + previous * 0.5f;
        previous = width;
        first = false;
    }
    return length;
}

float Helpers::TextLengthInUI(const Text* text) {
    // Converts by the canvas factor alone; unlike RectUIWidth, the text's own scale is not
    // applied.
    return TextLengthInSize(text) * WidthSizeToUIFactor();
}
