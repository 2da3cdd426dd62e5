/*
 * Builds the sand worm as a head on the root followed by a chain of separate pieces, each holding
 * a pointer to the transform ahead of it. MakeBody comes first, because the rigidbody, health and
 * picture it creates are then adjusted for a jumping head. The controller is the shared hub: the
 * head's triggers, the segments' break steps and the followers are all linked to it. The loop at
 * the end builds the chain from head to tail, and its order matters because each piece needs the
 * previous one.
 */
#include <string>

#include "audio/Sound.h"
#include "bosses/BossJsonConfigExecutors.h"
#include "bosses/BossWormController.h"
#include "components/TakeDamageSystem.h"
#include "components/TriggerSystem.h"
#include "components/ValueComponents.h"
#include "content/BossTemplateParts.h"
#include "content/BossTemplates.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplateKit.h"
#include "content/GameLayers.h"
#include "fx/ParticleFXExecutor.h"
#include "level/InstantiateTypes.h"
#include "level/SpawnerController.h"
#include "level/WaveInstantiator.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace BossTemplates {

namespace {

// Counts the pieces behind the head, tail included: seven armoured segments and one tail. The
// drawing orders are derived from it as well.
constexpr int kSegments = 8;
// The spacing is shorter than a segment's 0.95 hit box, so neighbours overlap and the body shows
// no gaps. Fully stretched, the chain is 0.82 + 7 * 0.72 = 5.86 long.
constexpr float kLink = 0.72f;

ParticleFXPositionExecutor* PositionFX(GameObject& host, const char* fx, bool pooled) {
    auto* e = host.AddComponent<ParticleFXPositionExecutor>();
    e->fxPrefab = Templates::Find(fx);
    e->poolInstantiate = pooled;
    return e;
}

}  // namespace

// A sand worm under the road. Dust bursts from the ground where the tank stands, a sound warns, and a
// moment later the head shoots up there and arcs after the tank: the tank escapes by driving off the
// dust at once. While the body is out of the ground its armoured segments fire rings of bullets; each
// can be shot apart. The head kills the tank it touches.
void RegisterWorm() {
    Templates::Register("Boss-Worm", [](GameObject& root) {
        auto* boss = root.AddComponent<BossWormController>();
        boss->bossBriefingName = "SAND WORM";
        BossKit::Body body =
            BossKit::MakeBody(root, boss, "bosses/worm_head", {1.5f, 1.3f}, {1.4f, 1.2f}, 800, 7500);
        // Head above body: with 8 pieces the head gets 49, the segments 48 down to 42 and the tail
        // 41. This stays below the projectiles at 60.
        body.sprite->sortingOrder = BossKit::kBodyOrder + kSegments + 1;
        auto* config = root.AddComponent<BossWorm_JsonConfig_Executor>();
        config->health = body.health;
        boss->jsonConfigExecutor = config;
        auto* rb = root.GetComponent<Rigidbody2D>();
        // Replaces the Kinematic type from MakeBody, since the head's arc needs gravity. Its
        // collider remains a trigger, so the ground does not stop it on the way up or down.
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        rb->SetGravityScale(1.0f);
        boss->rb = rb;
        boss->lightningTarget = root.transform;
        // Turns the layer number into a bit mask; a layer numbered 3 would give 8. The WormBorder
        // object below is on the same layer, so the mask covers it too.
        boss->groundLayerMask = 1 << GameLayers::kBorder;
        boss->jumpFXExecutor = PositionFX(root, EffectTemplates::kHitGround, false);
        boss->landingFXExecutor = PositionFX(root, EffectTemplates::kHitGround, false);
        boss->jumpSound = EnemyKit::FindSound("bossJump");
        boss->endJumpSound = EnemyKit::FindSound("bossLand");

        auto* headHit = root.AddComponent<BossWorm_HeadHitPlayer_ColliderExecutor>();
        headHit->bossWormController = boss;
        auto* under = root.AddComponent<BossWorm_HitWormBorder_CollirderExecutor>();
        under->bossWormController = boss;
        auto* triggers = root.AddComponent<TriggerSystem>();
        // Two separate combos keep the reactions apart: touching the player runs only headHit, and
        // touching the border runs only under.
        TriggerCombo player;
        player.names = {"Player"};
        player.colliderExecutors = {headHit};
        triggers->enter.push_back(player);
        TriggerCombo border;
        border.names = {"WormBorder"};
        border.colliderExecutors = {under};
        triggers->enter.push_back(border);

        // The marker over the spot the head is about to burst out of, a road warning as the jumper's is.
        GameObject* warning = root.scene()->CreateGameObject("WormWarning", root.transform);
        warning->tag = "Warning";
        auto* warningPicture = warning->AddComponent<SpriteRenderer>();
        warningPicture->SetSprite("bosses/worm_warning");
        warningPicture->sortingOrder = BossKit::kBodyOrder + kSegments + 2;
        // Starts hidden, so no warning shows before the controller wants one.
        warning->SetActive(false);
        boss->warningMarker = warning;
        boss->detached.push_back(warning);

        // The border the head sinks under, below the ground.
        GameObject* wormBorder = root.scene()->CreateGameObject("WormBorder", root.transform);
        wormBorder->layer = GameLayers::kBorder;
        auto* borderBox = wormBorder->AddComponent<BoxCollider2D>();
        // A trigger, so the head passes through and the contact is only reported.
        borderBox->isTrigger = true;
        auto* borderSet = wormBorder->AddComponent<BossWorm_WormBorderSet>();
        borderSet->collider = borderBox;
        borderSet->y = 3;
        borderSet->widthMultiply = 2;
        boss->detached.push_back(wormBorder);

        // The body: the middle segments are armoured parts; every other one carries a ring gun.
        Transform* link = root.transform;
        for (int i = 0; i < kSegments; ++i) {
            // True for 0 to 6; the last index, 7, builds the tail.
            bool middle = i < kSegments - 1;
            // Falls by one per piece, so each is drawn over the one behind it.
            int order = BossKit::kBodyOrder + kSegments - i;
            GameObject* segment = nullptr;
            if (middle) {
                // All segments are created at the root's own position; the follow components set
                // up below are what keep them strung out.
                BossPartController* part =
                    BossKit::MakePart(root, boss, "Segment" + std::to_string(i), "bosses/worm_segment", {},
                                      {0.95f, 0.95f}, 260, order);
                segment = part->gameObject;
                config->middleHealth.push_back(part->takeDamageSystem->healthComponent);
                auto* brk = segment->AddComponent<BossWormSegmentBreakExecutor>();
                brk->bossController = boss;
                brk->part = part;
                brk->picture = segment->GetComponent<SpriteRenderer>();
                auto* fx = segment->AddComponent<ParticleFXExecutor>();
                fx->fxPrefab = Templates::Find(EffectTemplates::kExplosionMedium);
                brk->fxExecutor = fx;
                // Must come after MakePart, whose DestroyExecutor it replaces. The next piece
                // follows this segment's transform, so destroying the object would take a link out
                // of the chain; the break step handles the kill instead.
                part->takeDamageSystem->destroyExecutor = brk;
                // Picks segments 1, 3 and 5, so three of the seven carry guns.
                if (i % 2 == 1) {
                    auto gun = BossKit::MakeGun<InstantiateTypeCircle>(*segment, "Ring", {}, 0,
                                                                       Templates::Find(kBullet));
                    gun.pattern->directions = 5;
                    gun.sequence->sound = EnemyKit::FindSound("enemyShot");
                    gun.spawner->spawningRate = 2.4f;
                    gun.spawner->randomInterval = 0.3f;
                    gun.instantiator->owner = segment;
                    // Each gun has its own condition on its own segment, not one shared by the
                    // whole worm.
                    auto* above = segment->AddComponent<BossWorm_Part_ExtraSpawnCondition>();
                    above->activateHeight = -8.0f;
                    gun.spawner->extraSpawnCondition = above;
                    part->spawner = gun.spawner;
                }
            } else {
                // The tail is only a picture: it has no collider or health and is not among the
                // boss's parts, so it cannot be shot off.
                segment = BossKit::Picture(root, "Tail", "bosses/worm_tail", {}, order)->gameObject;
            }
            auto* follow = segment->AddComponent<BossWorm_PartJump>();
            follow->chain = link;
            // The first piece gets 0.82 instead of 0.72, leaving more room behind the larger head.
            follow->maxDistance = i == 0 ? kLink + 0.1f : kLink;
            boss->partJumps.push_back(follow);
            boss->detached.push_back(segment);
            // Moves on only after `chain` has been set; done earlier, a piece would follow itself.
            link = segment->transform;
        }
    });
}

}  // namespace BossTemplates
