/*
 * Registers a template for each pick-up and builds the manager that hands them out. A table ties a
 * template name to its picture and to an instance of the shared builder, which differs by
 * controller type. BuildItemManager registers the table first and then looks the same names up to
 * fill the manager's prefab fields. A new item therefore needs a row in the table as well as a
 * field assigned in the manager.
 */
#include "content/PlayerTemplates.h"

#include "content/GameLayers.h"
#include "items/ItemController.h"
#include "items/ItemManagerController.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace PlayerTemplates {
namespace {
// Items fall slower than a stone, so the player has time to get under one.
constexpr float kItemGravityScale = 0.35f;
constexpr float kItemRadius = 0.42f;

// The shared build of an item: a falling body on the item layer, a round trigger and its picture as a
// child (the bomb's picture flies off on its own after the pick-up).
template <class Controller>
void Item(GameObject& root, const char* sprite) {
    // On this layer items pass through one another and through the player's projectiles, by the
    // matrix that GameLayers::Register sets.
    root.layer = GameLayers::kItem;
    root.tag = "Item";
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(kItemGravityScale);
    auto* collider = root.AddComponent<CircleCollider2D>();
    // A trigger reports the overlap without pushing back, so an item does not shove what it
    // touches.
    collider->isTrigger = true;
    collider->radius = kItemRadius;
    GameObject* picture = root.scene()->CreateGameObject("Picture", root.transform);
    auto* r = picture->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingOrder = 14;
    auto* item = root.AddComponent<Controller>();
    item->rigidbody = body;
    // The test is made at compile time and the branch is dropped for the other types, so their
    // controllers need no sprite member.
    if constexpr (std::is_same_v<Controller, ItemBombController>) item->sprite = r;
}

// A plain function pointer is enough for build, since the controller type is already fixed in the
// instance of Item it points to.
struct Row {
    const char* name;
    const char* sprite;
    void (*build)(GameObject&, const char*);
};
}  // namespace

void RegisterItems() {
    // Must stay static: the registered builders keep pointers to these rows and read them after
    // this function has returned.
    static const Row kRows[] = {
        {kShieldItem, "items/shield", Item<ItemShieldController>},
        {kBombItem, "items/bomb", Item<ItemBombController>},
        {kTankSpeedItem, "items/tank_speed", Item<ItemTankSpeedController>},
        {kBulletRateItem, "items/bullet_rate", Item<ItemBulletRateController>},
        {kBulletRaysItem, "items/bullet_rays", Item<ItemBulletRaysController>},
        {kBulletDamageItem, "items/bullet_damage", Item<ItemBulletDamageController>},
        {kShieldSkillItem, "items/skill_shield", Item<Item_ShieldSkill_Controller>},
        {kMissileSkillItem, "items/skill_missile", Item<Item_MissileSkill_Controller>},
        {kExtraMissileSkillItem, "items/skill_extra_missile", Item<Item_ExtraMissileSkill_Controller>},
        {kLaserSkillItem, "items/skill_laser", Item<Item_LaserSkill_Controller>},
        {kLightningSkillItem, "items/skill_lightning", Item<Item_LightningSkill_Controller>},
        {kExplodeSkillItem, "items/skill_explode", Item<Item_ExplodeSkill_Controller>},
    };
    // Sets the collision matrix before an item can be made from the templates.
    GameLayers::Register();
    for (const Row& row : kRows) {
        const Row* r = &row;
        Templates::Register(row.name, [r](GameObject& root) { r->build(root, r->sprite); });
    }
}

// Registers before it looks anything up, so the caller needs no earlier call to RegisterItems.
GameObject* BuildItemManager(Scene& scene) {
    RegisterItems();
    GameObject* g = scene.CreateGameObject("ItemManager");
    auto* m = g->AddComponent<ItemManagerController>();
    m->shieldItemPrefab = Templates::Find(kShieldItem);
    m->bombItemPrefab = Templates::Find(kBombItem);
    m->tankSpeedItemPrefab = Templates::Find(kTankSpeedItem);
    m->bulletRateItemPrefab = Templates::Find(kBulletRateItem);
    m->bulletRaysItemPrefab = Templates::Find(kBulletRaysItem);
    m->bulletDamageItemPrefab = Templates::Find(kBulletDamageItem);
    m->shieldSkillItemPrefab = Templates::Find(kShieldSkillItem);
    m->missileSkillItemPrefab = Templates::Find(kMissileSkillItem);
    m->extraMissileSkillItemPrefab = Templates::Find(kExtraMissileSkillItem);
    m->laserSkillItemPrefab = Templates::Find(kLaserSkillItem);
    m->lightningSkillItemPrefab = Templates::Find(kLightningSkillItem);
    m->explodeSkillItemPrefab = Templates::Find(kExplodeSkillItem);
    return g;
}
}  // namespace PlayerTemplates
