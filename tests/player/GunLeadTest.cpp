#include <gtest/gtest.h>

#include <cmath>

#include "player/GunLead.h"

using namespace GunLead;

// Wherever the target goes, the bullet (from the muzzle on) and the target must be at the same place at
// the time found; targets the bullet cannot catch are refused.
TEST(GunLead, FindsWhereABulletMeetsAMovingTarget) {
    const float speed = 19, muzzle = 0.95f;
    struct Case {
        Vector2 offset, velocity;
        bool meets;
    } cases[] = {
        {{0, 8}, {0, 0}, true},       // standing still
        {{-5, 7}, {6, 0}, true},      // crossing in front
        {{5, 9}, {-4, -3}, true},     // diving across
        {{0, 6}, {0, 25}, false},     // outrunning the bullet straight away
        {{0, 6}, {0, -19}, true},     // as fast as the bullet, coming at the gun
        {{0, 6}, {0, 19}, false},     // as fast as the bullet, going away
        {{-3, 2}, {20, 0}, true},     // faster than the bullet but met on its way past
        {{0.5f, 0.5f}, {3, 0}, true}  // within the barrel's reach
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << "," << c.offset.y << " velocity "
                                        << c.velocity.x << "," << c.velocity.y);
        float t = -1;
        ASSERT_EQ(InterceptTime(c.offset, c.velocity, speed, muzzle, t), c.meets);
        if (!c.meets) continue;
        EXPECT_GE(t, 0);
        if (c.offset.magnitude() <= muzzle) {
            EXPECT_EQ(t, 0) << "the bullet is there as it leaves";
            continue;
        }
        Vector2 meet = c.offset + c.velocity * t;
        EXPECT_NEAR(meet.magnitude(), muzzle + speed * t, 1e-3f * (1 + meet.magnitude()));
    }
}

// The gun lays its fan out as the pattern does: `rays` bullets `spacing` degrees apart, centred on the
// barrel. Whatever the count, one bullet must fly where it is wanted, and the rest lean ahead.
TEST(GunLead, PointsTheGunSoThatOneBulletOfItsFanFliesAtTheTarget) {
    const float spacing = 7;
    for (int rays = 1; rays <= 5; ++rays)
        for (Vector2 wanted : {Vector2{0, 1}, Vector2{3, 16}, Vector2{-5, 12}})
            for (float ahead : {1.f, -1.f}) {
                Vector2 gun = DirectionForFan(wanted, rays, spacing, ahead);
                float barrel = std::atan2(gun.y, gun.x) * Mathf::Rad2Deg;
                float want = std::atan2(wanted.y, wanted.x) * Mathf::Rad2Deg;
                float nearest = 180, sum = 0;
                for (int k = 0; k < rays; ++k) {
                    float bullet = barrel + spacing * (float(k) - float(rays - 1) * 0.5f);
                    nearest = std::min(nearest, std::fabs(bullet - want));
                    sum += bullet - want;
                }
                SCOPED_TRACE(testing::Message() << rays << " rays, ahead " << ahead << ", want " << want);
                EXPECT_LT(nearest, 0.01f);
                EXPECT_NEAR(gun.magnitude(), wanted.magnitude(), 1e-3f * wanted.magnitude());
                // Angles grow anticlockwise: a fan leaning towards +x has its bullets below the wanted angle.
                if (rays % 2 == 0) {
                    EXPECT_LT(sum * ahead, 0);
                }
            }
}
