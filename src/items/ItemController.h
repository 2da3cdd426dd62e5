#pragma once

#include "items/BaseItemController.h"
#include "platform/Object.h"

class BackgroundsController;
class Rigidbody2D;
class SpriteRenderer;

// An item that falls under gravity, lands on the ground and slides away with the scrolling ground at
// 0.4 times the background speed of the moment it landed; it dies when it slides off the left edge.
class ItemController : public BaseItemController {
public:
    static constexpr float kSlideFactor = 0.4f;

    Ref<Rigidbody2D> rigidbody;
    BackgroundsController* backgrounds = nullptr;
    bool isHitGround = false;
    bool hitted = false;

    void ManualStart() override;
    void FixedUpdate() override;

protected:
    void OnContact(Collider2D* other) override;

private:
    void RestOnTheBottomEdge();
    float slideSpeed_ = 0;
};

// The twelve items: each Affect() is one of the tank's pick-up effects.
class ItemShieldController : public ItemController {
public:
    // The shield's own recharge effect plays instead of the pick-up sound and effect.
    void Affect() override;
};
class ItemBombController : public ItemController {
public:
    // The picture that flies to the HUD's bomb counter after the pick-up.
    Ref<SpriteRenderer> sprite;
    static constexpr float kFlyTime = 1;
    void Affect() override;
};
class ItemTankSpeedController : public ItemController {
public:
    void Affect() override;
};
class ItemBulletRateController : public ItemController {
public:
    void Affect() override;
};
class ItemBulletRaysController : public ItemController {
public:
    void Affect() override;
};
class ItemBulletDamageController : public ItemController {
public:
    void Affect() override;
};
class Item_ShieldSkill_Controller : public ItemController {
public:
    void Affect() override;
};
class Item_MissileSkill_Controller : public ItemController {
public:
    void Affect() override;
};
class Item_ExtraMissileSkill_Controller : public ItemController {
public:
    void Affect() override;
};
class Item_LaserSkill_Controller : public ItemController {
public:
    void Affect() override;
};
class Item_LightningSkill_Controller : public ItemController {
public:
    void Affect() override;
};
class Item_ExplodeSkill_Controller : public ItemController {
public:
    void Affect() override;
};
