/*
 * Checks the polygon that Image::FillPolygon produces for a partly filled image, by its area and
 * by which side it covers. Each row fills a 100 x 100 square centred on the origin, compares the
 * shoelace area with the expected fraction, then looks for a probe point in the polygon's
 * triangles. Both checks are needed: filling from the wrong side or in the wrong direction can
 * give the right area, and only the probe tells them apart.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Image.h"

namespace {
// Area of the fan polygon (shoelace), which is the filled area.
float Area(const Vector2* p, int n) {
    // Sums the cross products of neighbouring corners, which gives twice the signed area.
    float a = 0;
    for (int i = 0; i < n; ++i) {
        const Vector2& u = p[i];
        // The modulo joins the last point back to the first to close the outline.
        const Vector2& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    // The sign depends on winding, so dropping it lets clockwise and counter-clockwise polygons
    // measure alike.
    return std::fabs(a) * 0.5f;
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // Differs from amount when that is out of range: 1.5 must still fill exactly 1.
    float areaFraction;   // of the whole rect
    Vector2 mustContain;  // a point (fraction of the rect from its lower-left) inside the fill
};
}  // namespace

class FillTable : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTable, FilledAreaAndSide) {
    const FillCase& c = GetParam();
    const Rect square{-50, -50, 100, 100};
    // A full radial sweep starting mid-edge can be described by the centre, a start point, four
    // corners and an end point: seven points, which fit here.
    Vector2 poly[8];
    int n = Image::FillPolygon(square, c.method, c.origin, c.clockwise, c.amount, poly);
    // An empty fill must return no points at all, so there is no area or probe to test.
    if (c.areaFraction == 0) {
        EXPECT_EQ(n, 0);
        return;
    }
    ASSERT_GE(n, 3);
    EXPECT_NEAR(Area(poly, n) / 10000.f, c.areaFraction, 1e-4f);
    // The probe point lies inside the (star-shaped around point 0) polygon: on the inner side of every
    // fan triangle's outer edge for one of the triangles.
    Vector2 q{-50 + 100 * c.mustContain.x, -50 + 100 * c.mustContain.y};
    // q is the probe in the square's own coordinates: {0.6, 0.9} becomes (10, 40).
    bool inside = false;
    // Fans out from point 0, giving n - 2 triangles, and stops at the first one that holds the
    // probe.
    for (int i = 1; i + 1 < n && !inside; ++i) {
        Vector2 a = poly[0], b = poly[i], d = poly[i + 1];
        auto cross = [](Vector2 o, Vector2 p1, Vector2 p2) {
            return (p1.x - o.x) * (p2.y - o.y) - (p1.y - o.y) * (p2.x - o.x);
        };
        float s1 = cross(a, b, q), s2 = cross(b, d, q), s3 = cross(d, a, q);
        // Matching signs mean q is on the same side of all three edges. Either sign is accepted
        // because winding varies, and zero counts, so a probe on an edge is inside.
        inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    }
    EXPECT_TRUE(inside) << "probe (" << q.x << ", " << q.y << ")";
}

// Radial amounts are multiples of one eighth, where swept angle and area agree on a square;
// between them they differ. An eighth clockwise from the top is the triangle from the centre to
// the top middle and the top-right corner: 50 * 50 / 2 = 1250, or 0.125 of 10000. Its probe (10,
// 40) lies inside because x is smaller than y.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTable,
    ::testing::Values(
        FillCase{"HorizontalFromLeft",
                 Image::FillMethod::Horizontal,
                 Image::Origin::Left,
                 true,
                 0.3f,
                 0.3f,
                 {0.1f, 0.5f}},
        FillCase{"HorizontalFromRight",
                 Image::FillMethod::Horizontal,
                 Image::Origin::Right,
                 true,
                 0.3f,
                 0.3f,
                 {0.9f, 0.5f}},
        FillCase{"VerticalFromTop",
                 Image::FillMethod::Vertical,
                 Image::Origin::Top,
                 true,
                 0.5f,
                 0.5f,
                 {0.5f, 0.9f}},
        FillCase{"Empty", Image::FillMethod::Vertical, Image::Origin::Bottom, true, 0.f, 0.f, {0, 0}},
        FillCase{"RadialEighthClockwiseFromTop",
                 Image::FillMethod::Radial360,
                 Image::Origin::RadialTop,
                 true,
                 0.125f,
                 0.125f,
                 {0.6f, 0.9f}},
        FillCase{"RadialQuarterClockwiseFromTop",
                 Image::FillMethod::Radial360,
                 Image::Origin::RadialTop,
                 true,
                 0.25f,
                 0.25f,
                 {0.9f, 0.9f}},
        FillCase{"RadialQuarterCounterFromTop",
                 Image::FillMethod::Radial360,
                 Image::Origin::RadialTop,
                 false,
                 0.25f,
                 0.25f,
                 {0.1f, 0.9f}},
        FillCase{"RadialHalfFromBottom",
                 Image::FillMethod::Radial360,
                 Image::Origin::RadialBottom,
                 true,
                 0.5f,
                 0.5f,
                 {0.1f, 0.5f}},
        FillCase{"RadialThreeQuartersFromLeft",
                 Image::FillMethod::Radial360,
                 Image::Origin::RadialLeft,
                 true,
                 0.75f,
                 0.75f,
                 {0.9f, 0.1f}},
        FillCase{"RadialFull",
                 Image::FillMethod::Radial360,
                 Image::Origin::RadialRight,
                 true,
                 1.f,
                 1.f,
                 {0.05f, 0.05f}},
        FillCase{"AmountAboveOneIsFull",
                 Image::FillMethod::Horizontal,
                 Image::Origin::Left,
                 true,
                 1.5f,
                 1.f,
                 {0.95f, 0.5f}}),
    [](const ::testing::TestParamInfo<FillCase>& i) { return std::string(i.param.name); });
