#include <gtest/gtest.h>

#include <set>

#include "content/EnemyTemplateKit.h"
#include "content/GameLayers.h"
#include "platform/physics/Layers.h"

// The tank's side and the enemies' side are registered by different builders: their layers must differ,
// and each side's weapons must meet the other side.
TEST(GameLayers, BothSidesHaveLayersOfTheirOwnAndTheirWeaponsMeetTheOtherSide) {
    using namespace GameLayers;
    std::set<int> all{kEnemy, kEnemyBullet, kPlayer, kPlayerWeapon, kItem, kBorder};
    EXPECT_EQ(all.size(), 6u);
    Layers::Reset();
    Register();
    EnemyKit::SetUpLayers();
    EXPECT_FALSE(Layers::GetIgnoreLayerCollision(kPlayerWeapon, kEnemy));
    EXPECT_FALSE(Layers::GetIgnoreLayerCollision(kPlayerWeapon, kEnemyBullet));
    EXPECT_FALSE(Layers::GetIgnoreLayerCollision(kEnemyBullet, kPlayer));
    EXPECT_FALSE(Layers::GetIgnoreLayerCollision(kEnemy, kPlayer));
    EXPECT_FALSE(Layers::GetIgnoreLayerCollision(kItem, kPlayer));
    EXPECT_TRUE(Layers::GetIgnoreLayerCollision(kPlayerWeapon, kPlayer));
    EXPECT_TRUE(Layers::GetIgnoreLayerCollision(kEnemy, kEnemyBullet));
    Layers::Reset();
}
