/*
 * Checks where rectangles end up when anchors, pivots, offsets and sizes are resolved against a
 * parent, and how the canvas maps them to the view or a camera. A table compares single elements
 * under the root with layouts worked out by hand. The later tests then change a parent, a
 * transform or the canvas and read the result back. Values are read right after each change
 * without running frames, so layout has to be current whenever it is queried. After the render
 * context or canvas mode changes, UpdateRoot must be called before the canvas reflects it.
 */
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/UiFixture.h"

namespace {
// Absorbs float rounding at coordinates up to about two thousand.
constexpr float kTol = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTol) << what << ".x";
    EXPECT_NEAR(actual.y, expected.y, kTol) << what << ".y";
}

// Corner 0 is the lower-left one; with no rotation it holds the smallest x and y.
Vector2 WorldMin(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y};
}

// Corner 2 is diagonally opposite corner 0, the upper-right one.
Vector2 WorldMax(const RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[2].x, c[2].y};
}
}  // namespace

// Each case is laid out in the 1080 x 1920 canvas (rect -540..540 x -960..960 around the canvas centre,
// which sits at (540, 960) in screen space); the expected values are worked out by hand.
struct LayoutCase {
    const char* name;
    UILayout layout;
    // worldMin is in screen space. offsetMin and offsetMax are measured from the lower-left and
    // upper-right corners of the anchor box, so a negative offsetMax lies inside it.
    Vector2 worldMin, size, offsetMin, offsetMax;
};

class RectLayoutTable : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayoutTable, MatchesHandComputedLayout) {
    const LayoutCase& c = GetParam();
    RectTransform* rt = Rect(c.name, root, c.layout);
    ExpectNear(WorldMin(rt), c.worldMin, "world min");
    ExpectNear(rt->rect().size(), c.size, "size");
    // Adding the local size to a world position works because nothing here is scaled.
    ExpectNear(WorldMax(rt), c.worldMin + c.size, "world max");
    ExpectNear(rt->offsetMin(), c.offsetMin, "offsetMin");
    ExpectNear(rt->offsetMax(), c.offsetMax, "offsetMax");
    // Reading the position back must return the value the layout was given.
    ExpectNear(rt->anchoredPosition(), c.layout.anchoredPosition, "anchoredPosition");
}

// Braced layouts list anchor min, anchor max, anchored position, size delta and pivot. Size is the
// anchor box plus the size delta, and offsetMin is the anchored position minus pivot times size
// delta. FullStretchInset: 1080 - 40 = 1040 wide, offsetMin.x = 10 + 0.5 * 40 = 30.
// AnchorBoxOffCentrePivot: the box runs from x = 270 to 810, so the width is 540 + 100 = 640,
// offsetMin.x = -0.2 * 100 = -20 and the left edge is 270 - 20 = 250.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectLayoutTable,
    ::testing::Values(LayoutCase{"CentrePoint",
                                 UILayout::At({0.5f, 0.5f}, {0, 0}, {200, 100}),
                                 {440, 910},
                                 {200, 100},
                                 {-100, -50},
                                 {100, 50}},
                      LayoutCase{"TopLeftPointTopLeftPivot",
                                 {{0, 1}, {0, 1}, {20, -30}, {100, 50}, {0, 1}},
                                 {20, 1840},
                                 {100, 50},
                                 {20, -80},
                                 {120, -30}},
                      LayoutCase{"FullStretchInset",
                                 {{0, 0}, {1, 1}, {10, 0}, {-40, -60}, {0.5f, 0.5f}},
                                 {30, 30},
                                 {1040, 1860},
                                 {30, 30},
                                 {-10, -30}},
                      LayoutCase{"HorizontalStretchBottomPivot",
                                 {{0, 0.5f}, {1, 0.5f}, {0, 100}, {0, 80}, {0.5f, 0}},
                                 {0, 1060},
                                 {1080, 80},
                                 {0, 100},
                                 {0, 180}},
                      LayoutCase{"BottomRightCorner",
                                 {{1, 0}, {1, 0}, {-10, 10}, {50, 50}, {1, 0}},
                                 {1020, 10},
                                 {50, 50},
                                 {-60, 10},
                                 {-10, 60}},
                      LayoutCase{"AnchorBoxOffCentrePivot",
                                 {{0.25f, 0.25f}, {0.75f, 0.5f}, {0, 0}, {100, 0}, {0.2f, 0.8f}},
                                 {250, 480},
                                 {640, 480},
                                 {-20, 0},
                                 {80, 0}}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, NestedStretchFollowsParentSizeScaleAndResize) {
    RectTransform* panel = Rect("Panel", root, UILayout::At({0.5f, 0.5f}, {100, 200}, {400, 300}));
    RectTransform* child = Rect("Child", panel->transform, UILayout::Fill());
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    ExpectNear(child->rect().size(), {360, 240}, "child size");
    // The panel is centred on (640, 1160), so its lower-left corner is (440, 1010); adding the
    // offsets (10, 20) gives (450, 1030).
    ExpectNear(WorldMin(child), {450, 1030}, "child min");
    ExpectNear(WorldMax(child), {810, 1270}, "child max");

    // The parent's local scale scales the child about the parent's position (640, 1160).
    panel->transform->localScale = {2, 2, 1};
    // Comes to (260, 900): each distance from the panel's position doubles.
    ExpectNear(WorldMin(child), {640 + 2 * (450 - 640), 1160 + 2 * (1030 - 1160)}, "scaled min");
    ExpectNear(child->rect().size(), {360, 240}, "scale leaves the rect alone");
    // Back to unit scale, or the world positions checked below would be doubled as well.
    panel->transform->localScale = {1, 1, 1};

    // A wider parent: the stretched child keeps its offsets.
    panel->SetSizeDelta({600, 300});
    // The panel grew by 200 and the insets still take 10 + 30, so 600 - 40 = 560.
    ExpectNear(child->rect().size(), {560, 240}, "resized child");
    ExpectNear(child->offsetMin(), {10, 20}, "offsetMin kept");
    ExpectNear(child->offsetMax(), {-30, -40}, "offsetMax kept");
    // The panel grows equally to both sides of its centre, so its left edge moves from 440 to 340
    // and the child's to 350.
    ExpectNear(WorldMin(child), {540 + 100 - 300 + 10, 1010 + 20}, "resized min");
}

TEST_F(RectTransformTest, PointAnchoredChildKeepsAnchoredPositionWhenParentResizes) {
    RectTransform* panel = Rect("Panel", root, UILayout::At({0.5f, 0.5f}, {0, 0}, {400, 300}));
    RectTransform* badge = Rect("Badge", panel->transform, UILayout::At({1, 1}, {-10, -10}, {20, 20}));
    // The badge hangs from the panel's top-right corner, 200 right of the centre at 540, and sits
    // 10 inside it: 730.
    EXPECT_NEAR(badge->transform->position().x, 540 + 200 - 10, kTol);
    panel->SetSizeDelta({800, 500});
    ExpectNear(badge->anchoredPosition(), {-10, -10}, "anchoredPosition kept");
    // The corner moved out by 200, and the badge with it, to 930.
    EXPECT_NEAR(badge->transform->position().x, 540 + 400 - 10, kTol);
    EXPECT_NEAR(badge->transform->position().y, 960 + 250 - 10, kTol);
    // The pivot moves the parent's rect around its position; the badge follows the top-right corner.
    panel->SetPivot({0, 0});
    // With its pivot at the lower left, the panel starts at x = 540 instead of being centred
    // there, so its right edge is at 1340 and the badge at 1330.
    EXPECT_NEAR(badge->transform->position().x, 540 + 800 - 10, kTol);
}

TEST_F(RectTransformTest, MovingTheTransformIsReadBackAsAnchoredPosition) {
    RectTransform* frame = Rect("Frame", root, UILayout::At({0.5f, 0.5f}, {0, 0}, {400, 400}));
    // Anchored to the frame's lower-left corner, so resizing the frame later moves its anchor
    // point.
    RectTransform* panel = Rect("Panel", frame->transform, UILayout::At({0, 0}, {100, 100}, {50, 50}));
    Vector3 p = panel->transform->position();
    // Moves the transform directly, bypassing the layout values; the shift must turn up in
    // anchoredPosition as (100 + 25, 100 - 5).
    panel->transform->SetPosition(p + Vector3{25, -5, 0});
    ExpectNear(panel->anchoredPosition(), {125, 95}, "after SetPosition");
    // A later change of the parent's rect keeps the moved anchoredPosition, not the old one.
    frame->SetSizeDelta({600, 600});
    ExpectNear(panel->anchoredPosition(), {125, 95}, "after the parent grew");
    // The frame's lower-left corner is now 300 from the centre, at (240, 660), and the panel keeps
    // its (125, 95) from there.
    EXPECT_NEAR(panel->transform->position().x, 540 - 300 + 125, kTol);
    EXPECT_NEAR(panel->transform->position().y, 960 - 300 + 95, kTol);
}

TEST_F(RectTransformTest, EdgeInsetAndSizeWithCurrentAnchors) {
    RectTransform* bar = Rect("Bar", root, UILayout::Fill());
    // Pins the bar 40 below the top edge with a height of 120, so it spans y from 1760 to 1880.
    // The horizontal stretch is left as it was.
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 40, 120);
    ExpectNear(WorldMax(bar), {1080, 1920 - 40}, "top inset");
    ExpectNear(WorldMin(bar), {0, 1920 - 160}, "height");
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_NEAR(bar->rect().width, 500, kTol);
    // The anchors still span the full 1080, so the size delta has to be negative, -580, to leave a
    // width of 500.
    EXPECT_NEAR(bar->sizeDelta().x, 500 - 1080, kTol);
}

TEST_F(RectTransformTest, CanvasScalesToTheViewHeight) {
    RenderContext ctx;
    ctx.viewW = 540;
    ctx.viewH = 960;
    Graphics::SetContext(&ctx);
    canvas->UpdateRoot();
    // 960 view pixels over 1920 canvas units.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    ExpectNear(canvas->canvasSize(), {1080, 1920}, "canvas size");
    RectTransform* rt = Rect("Element", root, UILayout::At({0.5f, 0.5f}, {100, 0}, {200, 100}));
    // The element's centre is (640, 960) in canvas units, or (320, 480) in pixels, and its size
    // halves to 100 x 50.
    ExpectNear(WorldMin(rt), {270, 455}, "min in view pixels");
    ExpectNear(WorldMax(rt), {370, 505}, "max in view pixels");
    Vector2 local;
    // The input is in view pixels and the result in the element's own units, with its pivot as
    // origin.
    ASSERT_TRUE(Canvas::ScreenToLocal(rt, {320, 480}, local));
    ExpectNear(local, {0, 0}, "screen centre of the element");

    // A wider view keeps the height at 1920 canvas units and widens the canvas.
    ctx.viewW = 600;
    canvas->UpdateRoot();
    // The scale stays 0.5 as the height is unchanged, so 600 pixels make 1200 units.
    ExpectNear(canvas->canvasSize(), {1200, 1920}, "wider canvas");
    // The context is a local variable, so it must be unset before the test returns and leaves a
    // dangling pointer.
    Graphics::SetContext(nullptr);
}

TEST_F(RectTransformTest, CameraCanvasPutsCanvasUnitsIntoTheCameraWorld) {
    GameObject* camObject = scene->CreateGameObject("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform->localPosition = {3, -2, -10};
    auto* cam = camObject->AddComponent<Camera>();
    // For an orthographic camera this is half the visible height, so the view is 20 world units
    // tall.
    cam->orthographicSize = 10;
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    // Applies the new mode before the element is placed and measured.
    canvas->UpdateRoot();
    RectTransform* rt = Rect("Element", root, UILayout::At({0.5f, 0.5f}, {96, 192}, {96, 96}));
    // 1920 canvas units span the camera's 20 world units: 96 canvas units are one world unit.
    EXPECT_NEAR(rt->transform->position().x, 3 + 1, kTol);
    // The 192-unit offset is two world units, added to the camera's y of -2.
    EXPECT_NEAR(rt->transform->position().y, -2 + 2, kTol);
    Vector2 local;
    // Converting to the screen and back must return the starting point, which shows that the two
    // calls undo each other in camera mode.
    ASSERT_TRUE(Canvas::ScreenToLocal(rt, Canvas::LocalToScreen(rt, {10, -20}), local));
    ExpectNear(local, {10, -20}, "screen round trip");
}
