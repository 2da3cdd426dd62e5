/*
 * Builds the "Boss-Final" template: one root object carries the controller, three health pools and
 * three damage systems, while three child pictures stand for the forms. Form changes hang on
 * destroyExecutor: the first two damage systems end in a BossFinal_ZeroHealthExecutor, which is
 * handed the later damage systems, the movements and the shared state, and the third ends in the
 * boss's death. The guns feed one spawner list that the activate and deactivate executors switch
 * together. Order matters: the guns must exist before that list is handed over, and the body's
 * death executor must be passed on before it is replaced.
 */
#include <string>

#include "audio/Sound.h"
#include "bosses/BossFinalController.h"
#include "bosses/BossGroundBosses.h"
#include "bosses/BossJsonConfigExecutors.h"
#include "components/TakeDamageSystem.h"
#include "components/ValueComponents.h"
#include "content/BossTemplateParts.h"
#include "content/BossTemplates.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplateKit.h"
#include "fx/ParticleFXExecutor.h"
#include "level/InstantiateTypeSingle.h"
#include "level/InstantiateTypes.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiator.h"
#include "platform/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace BossTemplates {

namespace {

// Returns the picture's GameObject rather than its sprite, because the guns are parented to it and
// the start executor takes it.
GameObject* Form(GameObject& root, const char* name, const char* sprite) {
    return BossKit::Picture(root, name, sprite, {}, BossKit::kBodyOrder + 1)->gameObject;
}

}  // namespace

// The overlord's fortress, in three forms. The armoured first flies from point to point and fires aimed
// fans at each stop; shot open, the second circles a centre that follows the tank and throws rings of
// bullets; the burning third circles faster and fires both, fans and rings. The health bar shows what is
// left of all three. Together the forms hold what the health curve gives the last mission
// (2000 x 1.17^19, about 39,500), so the campaign's last fight is its longest.
void RegisterFinal() {
    Templates::Register("Boss-Final", [](GameObject& root) {
        auto* boss = root.AddComponent<BossFinalController>();
        boss->bossBriefingName = "OVERLORD";
        BossKit::Body body =
            BossKit::MakeBody(root, boss, "bosses/final_core", {3.4f, 2.0f}, {3.6f, 2.2f}, 12000, 20000);
        body.sprite->sortingOrder = BossKit::kBodyOrder + 3;  // the core shows through every form
        boss->lightningTarget = root.transform;
        auto* state = root.AddComponent<BossFinal_State>();
        boss->jsonConfigExecutor = root.AddComponent<BossFinal_JsonConfig_Executor>();

        GameObject* form1 = Form(root, "Form1", "bosses/final_form1");
        GameObject* form2 = Form(root, "Form2", "bosses/final_form2");
        GameObject* form3 = Form(root, "Form3", "bosses/final_form3");

        // Three pools: the body's own is the first form's.
        Health* health1 = body.health;
        // Two more Health components go on the same root, so type alone does not tell the pools
        // apart and the wiring below passes them by pointer. With the body's 12000 they make 12000
        // + 13000 + 14500 = 39,500.
        auto* health2 = root.AddComponent<Health>();
        health2->health = 13000;
        auto* health3 = root.AddComponent<Health>();
        health3->health = 14500;
        // Nothing in this builder adds MaxHealth directly, so MakeBody has to have run on this
        // root first.
        auto* max = root.GetComponent<MaxHealth>();
        auto* maxExec = root.AddComponent<BossFinal_MaxHealthExecutor>();
        maxExec->health1 = health1;
        maxExec->health2 = health2;
        maxExec->health3 = health3;
        maxExec->maxHealth = max;
        boss->maxHealthExecutor = maxExec;
        auto* bar = root.AddComponent<BossFinal_UpdateHealthUISystem>();
        bar->maxHealth = max;
        bar->health2 = health2;
        bar->health3 = health3;
        bar->state = state;

        // The second and third pools get damage systems of their own but borrow the body's hit
        // executor. damage2 has no destroyExecutor until the end of the builder, once the form
        // changes exist.
        TakeDamageSystem* damage1 = body.damage;
        auto* damage2 = root.AddComponent<TakeDamageSystem>();
        damage2->healthComponent = health2;
        damage2->hitExecutor = damage1->hitExecutor;
        auto* damage3 = root.AddComponent<TakeDamageSystem>();
        damage3->healthComponent = health3;
        damage3->hitExecutor = damage1->hitExecutor;
        // Must come before damage1->destroyExecutor is overwritten below. Copied later, it would
        // be the first form change, and emptying the third pool would not end the fight.
        damage3->destroyExecutor = damage1->destroyExecutor;  // the boss's death
        for (TakeDamageSystem* d : {damage1, damage2, damage3}) d->updateUISystem = bar;

        auto* start = root.AddComponent<BossFinal_ExtraStartExecutor>();
        start->object1 = form1;
        start->object2 = form2;
        start->object3 = form3;
        start->bossController = boss;
        boss->extraStartExecutor = start;

        auto* explode = root.AddComponent<ParticleFXExecutor>();
        explode->fxPrefab = Templates::Find(EffectTemplates::kExplosionBig);

        // The centre the later forms circle; it lives beside the boss.
        GameObject* center = root.scene()->CreateGameObject("Center23", root.transform);
        auto* centerBody = center->AddComponent<Rigidbody2D>();
        // Without gravity the centre does not sink between pushes, and the drag makes it lose
        // speed instead of gliding on.
        centerBody->SetGravityScale(0);
        centerBody->SetDrag(2);
        auto* drift = center->AddComponent<BossFinal_23_CenterMovement>();
        drift->rigidbody = centerBody;
        boss->detached.push_back(center);

        auto* circling = root.AddComponent<BossFinal_2_Movement>();
        circling->objectTransform = root.transform;
        circling->center23 = center->transform;
        // The points lie evenly about the origin, 2.2 to either side and 1.4 above and below, so
        // the loop is wider than it is high.
        circling->path = BezierPath::ThroughPoints({{-2.2f, 0}, {0, 1.4f}, {2.2f, 0}, {0, -1.4f}});

        auto* condition = root.AddComponent<BossFinal_IsPlayerAction_ConditionSystem>();
        condition->bossController = boss;
        std::vector<Ref<SpawnerController>> all;
        // The holder does the turning and the muzzle sits 0.5 along its x axis, so the muzzle
        // swings round with the aim.
        auto fan = [&](GameObject& form, float rate, int rays) {
            GameObject* g = root.scene()->CreateGameObject("FanGun", form.transform);
            g->transform->localPosition = {0, -0.8f, 0};
            g->transform->localEulerAngles.z = -90;
            auto* aim = g->AddComponent<BossAimAtPlayer>();
            aim->turnSpeed = 90;
            // Straight down is -90, so the gun can swing 75 degrees to either side and stops 15
            // degrees short of level.
            aim->minAngle = -165;
            aim->maxAngle = -15;
            auto gun = BossKit::MakeGun<InstantiateTypeMultirays>(*g, "Muzzle", {0.5f, 0, 0}, 0,
                                                                  Templates::Find(kBullet));
            gun.pattern->rays = rays;
            // The fan spans (rays - 1) x 14 degrees: 28 for the first form's three rays, 56 for
            // the third form's five.
            gun.pattern->angleBetweenRays = 14;
            gun.pattern->delayShoot = 0.35f;
            gun.pattern->spawnFXPrefab = Templates::Find(EffectTemplates::kMuzzleFlash);
            gun.sequence->sound = EnemyKit::FindSound("enemyShot");
            gun.spawner->spawningRate = rate;
            gun.spawner->extraSpawnCondition = condition;
            gun.instantiator->owner = &root;
            all.push_back(gun.spawner);
            return gun.spawner;
        };
        // A ring needs no aiming holder, so its gun hangs directly on the form.
        auto ring = [&](GameObject& form, float rate, int directions) {
            auto gun = BossKit::MakeGun<InstantiateTypeCircle>(form, "RingGun", {0, 0, 0}, 0,
                                                               Templates::Find(kBullet));
            gun.pattern->directions = directions;
            gun.sequence->sound = EnemyKit::FindSound("enemyShot");
            gun.spawner->spawningRate = rate;
            gun.spawner->extraSpawnCondition = condition;
            gun.instantiator->owner = &root;
            all.push_back(gun.spawner);
        };
        // Only this spawner is kept by name, because the first form's flights drive it themselves;
        // the others are reached through the shared list.
        SpawnerController* firstFan = fan(*form1, 1.3f, 3);
        ring(*form2, 1.8f, 10);
        fan(*form3, 1.6f, 5);
        ring(*form3, 2.2f, 12);
        // Both switches take the list as it stands here, so a gun added further down would be
        // neither started nor stopped by them.
        auto* on = root.AddComponent<BossSpawnerSwitchExecutor>();
        on->spawners = all;
        auto* off = root.AddComponent<BossSpawnerSwitchExecutor>();
        off->spawners = all;
        off->on = false;
        boss->extraActivateSpawn = on;
        boss->extraDeactivateSpawn = off;

        auto* flights = root.AddComponent<BossFinal_1_Movement>();
        flights->bossTransform = root.transform;
        flights->bossController = boss;
        flights->spawners = {firstFan};
        boss->extraMoveInExecutor = flights;

        // There are three forms but only two changes. Both executors get the same references, and
        // only the form index tells them apart.
        BossFinal_ZeroHealthExecutor* change[2];
        for (int f = 0; f < 2; ++f) {
            auto* z = root.AddComponent<BossFinal_ZeroHealthExecutor>();
            z->form = f;
            z->bossController = boss;
            z->takeDamage2 = damage2;
            z->takeDamage3 = damage3;
            z->extraStartInfo = start;
            z->explodeExecutor = explode;
            z->phase1Movement = flights;
            z->state = state;
            z->center23 = center->transform;
            z->phase2Movement = circling;
            change[f] = z;
        }
        // Closes the chain: pool one empties into change 0, pool two into change 1, and pool three
        // into the death executor saved earlier.
        damage1->destroyExecutor = change[0];
        damage2->destroyExecutor = change[1];
    });
}

}  // namespace BossTemplates
