/*
 * Assembles the object trees that boss templates share, adding components to a root or child and
 * joining them by pointers. MakeBody fills the boss controller's fields, while MakePart and
 * MakeGun hang children whose handles go back to the caller for tuning. A hit runs through
 * TakeDamageSystem to the flash or to its destroyExecutor, and a shot runs from spawner to volley,
 * pattern and instantiator. Templates call these helpers first and override afterwards, since
 * later assignments replace the defaults set here.
 */
#include "content/BossTemplateParts.h"

#include "bosses/BossAnimations.h"
#include "components/DestroyExecutor.h"
#include "components/DestroySystem.h"
#include "components/TakeDamageSystem.h"
#include "components/TriggerSystem.h"
#include "components/ValueComponents.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplateKit.h"
#include "core/GameController.h"
#include "enemies/EnemyBulletController.h"
#include "enemies/EnemyBulletStartExecutions.h"
#include "enemies/NormalEnemyParts.h"
#include "fx/ParticleFXExecutor.h"
#include "fx/RedSpriteFXExecutor.h"
#include "level/InstantiateTypeSingle.h"
#include "level/InstantiateTypes.h"
#include "level/Instantiator.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiator.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "pool/PoolReuse.h"

namespace BossKit {

namespace {

// Position and angle are relative to the parent, so a turned parent turns the offset too: the
// wrecker's mortar is rotated 90 degrees, which puts its muzzle at {0.55, 0, 0} above the mortar
// instead of to its right.
GameObject* Child(GameObject& parent, const std::string& name, Vector3 local, float angle = 0) {
    GameObject* g = parent.scene()->CreateGameObject(name, parent.transform);
    g->transform->localPosition = local;
    g->transform->localEulerAngles.z = angle;
    return g;
}

// The hit flash on `sprite`, run by `damage` on every hit that does not kill.
void AddHitFlash(GameObject& host, TakeDamageSystem& damage, SpriteRenderer* sprite) {
    auto* flash = host.AddComponent<RedSpriteFXExecutor>();
    flash->spriteRenderer = sprite;
    flash->hitColor = {1, 0.45f, 0.4f, 1};
    damage.hitExecutor = flash;
}

// The effect is looked up by name while the host is being built. Each call adds another executor,
// so one object can carry several effects.
ParticleFXExecutor* Effect(GameObject& host, const char* fx) {
    auto* e = host.AddComponent<ParticleFXExecutor>();
    e->fxPrefab = Templates::Find(fx);
    return e;
}

}  // namespace

// Returns the renderer because callers can reach the child from it, through gameObject or
// transform, as well as change its colour or order.
SpriteRenderer* Picture(GameObject& parent, const std::string& name, const char* sprite, Vector3 local,
                        int order, float angle) {
    GameObject* g = Child(parent, name, local, angle);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingOrder = order;
    return r;
}

// Wires the links among the root's components here; the returned pointers let a template change
// the sorting order or hand the health to its config executor.
Body MakeBody(GameObject& root, BossController* boss, const char* sprite, Vector2 hitSize,
              Vector2 explodeSize, float health, int score) {
    Body b;
    b.boss = boss;
    root.tag = "Enemy";
    root.layer = EnemyKit::kEnemyLayer;
    b.sprite = root.AddComponent<SpriteRenderer>();
    b.sprite->SetSprite(sprite);
    b.sprite->sortingOrder = kBodyOrder;
    // Parked at the level's start and handed out once when it comes in; destroyed at its end, as before.
    root.AddComponent<PoolReuse>();

    auto* body = root.AddComponent<Rigidbody2D>();
    // Kinematic means gravity and forces do not move the boss. Templates that need them, such as
    // the worm and the wrecker, fetch this Rigidbody2D and switch it to Dynamic after this call.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* collider = root.AddComponent<BoxCollider2D>();
    collider->isTrigger = true;
    collider->size = hitSize;
    boss->collider = collider;

    b.health = root.AddComponent<Health>();
    b.health->health = health;
    // No number is written to the maximum here. The health can still be replaced by the tier's
    // value, so the boss receives an executor that knows both components instead.
    auto* max = root.AddComponent<MaxHealth>();
    auto* setMax = root.AddComponent<SetMaxHealthExecutor>();
    setMax->health = b.health;
    setMax->maxHealth = max;
    boss->maxHealthExecutor = setMax;

    b.damage = root.AddComponent<TakeDamageSystem>();
    b.damage->healthComponent = b.health;
    // Death has two stages: zero health leads to this executor, which hands over to the boss, and
    // the actual removal is the separate basicDieExecutor below. Pointing damage straight at the
    // removal would skip the death sequence.
    auto* die = root.AddComponent<BossDieExecutor>();
    die->bossController = boss;
    b.damage->destroyExecutor = die;
    auto* bar = root.AddComponent<UpdateBossHealthUISystem>();
    bar->maxHealth = max;
    b.damage->updateUISystem = bar;
    AddHitFlash(root, *b.damage, b.sprite);
    boss->takeDamageSystem = b.damage;

    auto* list = root.AddComponent<BossListSystem>();
    list->bossController = boss;
    boss->listSystem = list;
    auto* destroySystem = root.AddComponent<DestroySystem>();
    destroySystem->poolDestroy = false;
    destroySystem->listSystem = list;
    auto* remove = root.AddComponent<DestroyExecutor>();
    remove->destroySystem = destroySystem;
    boss->basicDieExecutor = remove;

    auto* points = root.AddComponent<Score>();
    points->score = score;
    auto* floating = root.AddComponent<FloatingScoreExecutor>();
    floating->scoreComponent = points;
    boss->floatingScoreExecutor = floating;

    // Kept apart from the hit box so the two sizes can differ: the ship is hit on 6.4 by 1.0 but
    // explodes over 6.6 by 1.6, up to 3.3 either side of its centre.
    GameObject* area = Child(root, "ExplodeArea", {});
    auto* box = area->AddComponent<BoxCollider2D>();
    box->size = explodeSize;
    box->SetEnabled(false);  // only a shape to draw explosion points from
    boss->explodeColliders.push_back(box);
    return b;
}

// A part has its own Health, so damage to it is not taken from the boss's. It has no gun yet; the
// caller sets the part's spawner, and may replace the destroyExecutor, as the worm does.
BossPartController* MakePart(GameObject& root, BossController* boss, const std::string& name,
                             const char* sprite, Vector3 local, Vector2 hitSize, float health, int order) {
    GameObject* g = Child(root, name, local);
    g->tag = "Enemy";
    g->layer = EnemyKit::kEnemyLayer;
    auto* part = g->AddComponent<BossPartController>();
    auto* picture = g->AddComponent<SpriteRenderer>();
    picture->SetSprite(sprite);
    picture->sortingOrder = order;
    auto* collider = g->AddComponent<BoxCollider2D>();
    collider->isTrigger = true;
    collider->size = hitSize;
    part->collider = collider;
    auto* h = g->AddComponent<Health>();
    h->health = health;
    auto* damage = g->AddComponent<TakeDamageSystem>();
    damage->healthComponent = h;
    AddHitFlash(*g, *damage, picture);
    auto* destroySystem = g->AddComponent<DestroySystem>();
    // No listSystem is set: a part is not a level entry of its own but is reached through the
    // boss's defaultBossParts.
    destroySystem->poolDestroy = false;
    auto* death = g->AddComponent<DestroyExecutor>();
    death->destroySystem = destroySystem;
    death->fxExecutor = Effect(*g, EffectTemplates::kExplosionMedium);
    damage->destroyExecutor = death;
    part->takeDamageSystem = damage;
    // Parts are stored in creation order.
    boss->defaultBossParts.push_back(part);
    return part;
}

template <class Pattern>
Gun<Pattern> MakeGun(GameObject& parent, const std::string& name, Vector3 local, float angle,
                     const Prefab& projectile) {
    Gun<Pattern> gun;
    GameObject* g = Child(parent, name, local, angle);
    gun.object = g;
    gun.spawner = g->AddComponent<SpawnerController>();
    gun.sequence = g->AddComponent<WaveInstantiator>();
    // Added as the concrete type so that callers can set fields of that pattern, such as rays or
    // directions, through the returned Gun.
    gun.pattern = g->AddComponent<Pattern>();
    gun.instantiator = g->AddComponent<Instantiator>();
    gun.spawner->waveInstantiator = gun.sequence;
    gun.sequence->instantiateType = gun.pattern;
    gun.pattern->instantiator = gun.instantiator;
    gun.instantiator->prefab = projectile;
    // The default owner is the object the gun hangs on. A gun mounted on a turret therefore
    // belongs to the turret until the template sets the root, as the ship does.
    gun.instantiator->owner = &parent;
    // Without a current game controller, parentTransform keeps its default value.
    if (GameController* game = GameController::Current())
        gun.instantiator->parentTransform = game->enemyBulletsParent;
    return gun;
}

// The body of MakeGun is only visible in this source file, so each pattern used elsewhere needs a
// line here; a new one would compile in its template but fail to link.
template Gun<InstantiateTypeSingle> MakeGun<InstantiateTypeSingle>(GameObject&, const std::string&, Vector3,
                                                                   float, const Prefab&);
template Gun<InstantiateTypeMultirays> MakeGun<InstantiateTypeMultirays>(GameObject&, const std::string&,
                                                                         Vector3, float, const Prefab&);
template Gun<InstantiateTypeCircle> MakeGun<InstantiateTypeCircle>(GameObject&, const std::string&, Vector3,
                                                                   float, const Prefab&);

void RegisterProjectile(const std::string& name, const ProjectileLook& look,
                        std::function<void(GameObject& root, Rigidbody2D& body)> extra) {
    // Both captures are copies because the callback can run after the caller's ProjectileLook has
    // gone out of scope. The copy holds only pointers for sprite and fx, so those strings must
    // outlive the registration, as literals do.
    Templates::Register(name, [look, extra](GameObject& root) {
        // On the enemy projectiles' layer and tag, like every other enemy shot.
        root.tag = "EnemyBullet";
        root.layer = EnemyKit::kEnemyBulletLayer;
        auto* sprite = root.AddComponent<SpriteRenderer>();
        sprite->SetSprite(look.sprite);
        sprite->sortingOrder = kProjectileOrder;
        auto* body = root.AddComponent<Rigidbody2D>();
        // Shots fly without gravity unless `extra`, which runs later, raises the scale, as the
        // lobbed shell does with 0.45.
        body->SetGravityScale(0);
        auto* collider = root.AddComponent<CircleCollider2D>();
        collider->isTrigger = true;
        collider->radius = look.radius;

        auto* bullet = root.AddComponent<EnemyBulletController>();
        bullet->invulnerableFromBullet = true;
        auto* list = root.AddComponent<EnemyBulletListSystem>();
        list->enemyBulletController = bullet;
        auto* destroySystem = root.AddComponent<DestroySystem>();
        destroySystem->poolDestroy = true;
        destroySystem->listSystem = list;
        auto* destroy = root.AddComponent<DestroyExecutor>();
        destroy->destroySystem = destroySystem;
        destroy->fxExecutor = Effect(root, look.fx);
        bullet->destroyExecutor = destroy;
        bullet->useBombExecutor = destroy;
        // A shield orb stops it as it stops every wave shot.
        bullet->hitOrbExecutor = destroy;
        // A second executor with no effect, so a shot leaving the screen vanishes without an
        // explosion. It shares the DestroySystem, so both ways out end in the same pooled removal.
        auto* outZone = root.AddComponent<DestroyExecutor>();
        outZone->destroySystem = destroySystem;

        auto* reuse = root.AddComponent<EnemyBulletReuse>();
        reuse->listSystem = list;
        reuse->destroySystem = destroySystem;
        // A time limit for shots that have not been removed otherwise. A plain bullet at 6.5 units
        // per second with a limit of 8 seconds could cover 52 units.
        reuse->maxLifeTime = look.maxLifeTime;

        auto* hitPlayer = root.AddComponent<EnemyBulletHitPlayerColliderExecutor>();
        hitPlayer->dieImediately = look.dieImmediately;
        auto* triggers = root.AddComponent<TriggerSystem>();
        // Contact does two things: hitPlayer receives the collider to hurt the tank, and destroy
        // removes the shot with its effect.
        TriggerCombo player;
        player.tags = {"Player"};
        player.colliderExecutors = {hitPlayer};
        player.executors = {destroy};
        triggers->enter.push_back(player);
        TriggerCombo leave;
        leave.names = {"BorderScreen"};
        leave.executors = {outZone};
        // Registered on exit, not enter: the shot flies inside the border area and goes when it
        // leaves it.
        triggers->exit.push_back(leave);
        // Runs last so that `extra` finds the finished object; the missile looks up the
        // DestroySystem for its smoke trail. An empty function is skipped, since calling one would
        // throw.
        if (extra) extra(root, *body);
    });
}

// The pose points at the boss and no boss field is set in return, so a template that wants no pose
// simply leaves this call out.
void DeathPose(GameObject& root, BossController* boss, float tilt, float spin, float sink) {
    auto* pose = root.AddComponent<BossDeathPose>();
    pose->boss = boss;
    pose->tilt = tilt;
    pose->spin = spin;
    pose->sink = sink;
}

// Sets only the start of the flight, so it combines with gravity: the bomb leaves at speed 1 and
// is then pulled down by its scale of 0.55. Call it once per projectile, as each call adds another
// Speed and start execution.
void Straight(GameObject& root, Rigidbody2D& body, float speed) {
    auto* s = root.AddComponent<Speed>();
    s->speed = speed;
    auto* start = root.AddComponent<EnemyRoundBulletStartExecution>();
    start->speedComponent = s;
    start->rigidbody = &body;
}

}  // namespace BossKit
