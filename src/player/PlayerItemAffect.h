#pragma once

// Static facade: what each picked-up item does to the tank and the working progress. Upgrades stop at
// level 4, bombs at 3 and the shield at the tank's maxShield; a refused pick-up changes nothing and
// shows no text.
class PlayerItemAffect {
public:
    static constexpr int kMaxUpgradeLevel = 4;
    static constexpr int kMaxBombs = 3;

    static void ItemShieldAffect();
    static void ItemBombAffect();
    static void ItemBulletDamageAffect();
    static void ItemBulletRateAffect();
    static void ItemBulletRaysAffect();
    static void ItemTankSpeedAffect();
    static void ItemShieldSkillAffect();
    static void ItemMissileSkillAffect();
    static void ItemLaserSkillAffect();
    static void ItemExtraMissileSkillAffect();
    static void ItemLightningSkillAffect();
    static void ItemExplodeSkillAffect();
};
