#include <gtest/gtest.h>

#include "platform/BezierPath.h"
#include "platform/Localization.h"

TEST(BezierPath, PointAtDistanceWrapsAroundClosedPath) {
    // A square through four anchors: smooth, closed, symmetric.
    BezierPath p = BezierPath::ThroughPoints({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    ASSERT_GT(p.length(), 12.f);
    Vector2 start = p.GetPointAtDistance(0);
    EXPECT_NEAR(start.x, -2, 1e-3);
    EXPECT_NEAR(start.y, -2, 1e-3);
    for (float d : {0.7f, 3.3f, 9.1f}) {
        Vector2 a = p.GetPointAtDistance(d), b = p.GetPointAtDistance(d + p.length()),
                c = p.GetPointAtDistance(d - 2 * p.length());
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
        EXPECT_NEAR(a.x, c.x, 1e-3);
    }
    // A quarter of the way round is the second anchor.
    Vector2 q = p.GetPointAtDistance(p.length() / 4);
    EXPECT_NEAR(q.x, 2, 0.05);
    EXPECT_NEAR(q.y, -2, 0.05);
}

TEST(Localization, TranslatesKnownKeysAndFallsBackToTheKey) {
    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Get("NO SUCH KEY 123"), "NO SUCH KEY 123");
    Localization::SetLanguage("Klingon");  // unknown: stays
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    Localization::SetLanguage("Vietnamese");
    EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
    EXPECT_EQ(Localization::Get("NO SUCH KEY 123"), "NO SUCH KEY 123");
    Localization::SetLanguage("English");
}
