/*
 * Checks how DestroySystem removes an object while its trail lives on long enough to fade.
 * DoDestroy() hides or destroys the object, moves the trail under the game's trail holder and
 * starts a countdown. When that ends, a pooled bullet gets its trail back and is parked for reuse,
 * while the trail of an object destroyed for good is destroyed too. The tests step through frames
 * on both sides of the fade time and also cover a bullet that returns to play before its old trail
 * has finished.
 */
#include <string>
#include <vector>

#include "components/BehaviourTestKit.h"
#include "fx/TrailFXController.h"
#include "fx/TrailRendererController.h"
#include "platform/Template.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "toolkit/Countdown.h"

using namespace behaviourtest;

namespace {
enum class TrailKind { None, Particles, Renderer };

constexpr float kTrailTime = 0.5f;  // seconds a trail takes to fade
// 0.5 s x 60 = 30 frames. The tests wait two frames more than this, so that rounding in the
// countdown does not decide the outcome.
constexpr int kFadeFrames = 30;     // the same at 60 frames per second

// A pooled projectile: PoolReuse re-arming its DestroySystem, and optionally a trail child.
Prefab BulletTemplate(const std::string& name, TrailKind kind) {
    return Templates::Register(name, [kind](GameObject& root) {
        auto* reuse = root.AddComponent<PoolReuse>();
        auto* ds = root.AddComponent<DestroySystem>();
        ds->poolDestroy = true;
        // Without this link PoolReuse would have no DestroySystem to re-arm, and a reused bullet
        // would still count as destroyed.
        reuse->defaultDestroySystem = ds;
        if (kind == TrailKind::None) return;
        GameObject* trail = root.scene()->CreateGameObject("Trail", root.transform);
        // The position checks rest on this offset: a bullet taken out at (-1, 5) must carry its
        // trail at (-1, 4.5).
        trail->transform->localPosition = {0, -0.5f, 0};
        if (kind == TrailKind::Particles) {
            auto* ps = trail->AddComponent<ParticleSystem>();
            ps->main.duration = 0.2f;
            ps->main.startLifetime = {0.1f, 0.3f};
            // World space leaves emitted particles where they were born instead of dragging them
            // along with the bullet.
            ps->main.simulationSpace = ParticleSystem::SimulationSpace::World;
            ps->emission.rateOverTime = 60;
            auto* fx = trail->AddComponent<TrailFXController>();
            fx->particles = {ps};
            // The last particle can be born at 0.2 s and live 0.3 s, so the fade takes 0.5 s, the
            // same as kTrailTime. This lets both kinds of trail share kFadeFrames.
            fx->time = TrailFXController::ParticleLifetime(fx->particles);
            ds->trailFXController = fx;
        } else {
            auto* line = trail->AddComponent<TrailRenderer>();
            line->time = kTrailTime;
            auto* fx = trail->AddComponent<TrailRendererController>();
            fx->trail = line;
            ds->trailRendererController = fx;
            ds->switchToTrailRenderer = true;
        }
    });
}

class DestroySystems : public BehaviourTest {
protected:
    GameObject* Take(const Prefab& p, Vector3 at) { return PoolManager::PoolInstantiate(p, at, nullptr); }
    // Finds the trail only while it hangs under the bullet, so the tests fetch it before calling
    // DoDestroy() and keep the pointer.
    static Transform* TrailOf(GameObject* bullet) { return bullet->transform->Find("Trail"); }
};
}  // namespace

TEST_F(DestroySystems, ParticleTrailIsLeftBehindAndComesBackWithTheBullet) {
    Prefab p = BulletTemplate("TrailBullet", TrailKind::Particles);
    GameObject* bullet = Take(p, {2, 3, 0});
    Transform* trail = TrailOf(bullet);
    ASSERT_NE(trail, nullptr);
    auto* ps = trail->gameObject->GetComponent<ParticleSystem>();
    auto* ds = bullet->GetComponent<DestroySystem>();
    Frames(5);
    ASSERT_TRUE(ps->isEmitting());

    // The second pass starts from a recycled bullet, and so would show a trail or timer that was
    // not restored after the first.
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        // Must be read before DoDestroy(), as the bullet itself ends up at the park position.
        Vector3 deathPlace = bullet->transform->position();
        ds->DoDestroy();
        // The bullet vanishes at once; the trail stays where it was, under the trail holder, and fades.
        EXPECT_FALSE(bullet->activeInHierarchy());
        EXPECT_EQ(bullet->transform->parent(), game->trailFxParent);
        EXPECT_EQ(trail->parent(), game->trailFxParent);
        EXPECT_TRUE(trail->gameObject->activeInHierarchy());
        EXPECT_EQ(trail->position(), deathPlace + Vector3(0, -0.5f, 0));
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_EQ(pool->ParkedCount("TrailBullet"), 0);
        // The fade is bracketed: after 28 frames the bullet must not be parked yet, and after 32
        // it must be.
        Frames(kFadeFrames - 2);
        EXPECT_EQ(pool->ParkedCount("TrailBullet"), 0);  // still fading
        Frames(4);
        // Faded: back under the bullet, and the bullet in its pool.
        EXPECT_EQ(trail->parent(), bullet->transform);
        EXPECT_EQ(pool->ParkedCount("TrailBullet"), 1);
        EXPECT_EQ(bullet->transform->position(), PoolManager::kParkPosition);

        GameObject* again = Take(p, {-1, 5, 0});
        ASSERT_EQ(again, bullet);
        EXPECT_FALSE(ds->IsDestroyed());
        EXPECT_EQ(trail->parent(), bullet->transform);
        EXPECT_EQ(trail->position(), Vector3(-1, 4.5f, 0));
        Frames(2);
        EXPECT_TRUE(ps->isEmitting());  // plays again on activation
    }
    // One kept timer served both lives.
    EXPECT_EQ(trail->gameObject->GetComponents<Countdown>().size(), 1u);
}

TEST_F(DestroySystems, RendererTrailIsSwitchedOffInThePoolAndOnAtTheNextHandOut) {
    Prefab p = BulletTemplate("StreakBullet", TrailKind::Renderer);
    GameObject* bullet = Take(p, {1, 1, 0});
    Transform* trail = TrailOf(bullet);
    auto* line = trail->gameObject->GetComponent<TrailRenderer>();
    auto* ds = bullet->GetComponent<DestroySystem>();
    for (int i = 0; i < 10; ++i) {
        bullet->transform->localPosition += Vector3(0, 0.2f, 0);
        Frames(1);
    }
    // Ten moves of 0.2 have drawn a streak. Without points here, the check for zero points at the
    // end would prove nothing.
    ASSERT_GT(line->positionCount(), 0);
    ds->DoDestroy();
    EXPECT_EQ(trail->parent(), game->trailFxParent);
    EXPECT_TRUE(line->enabled());  // still drawn while it fades
    Frames(kFadeFrames + 2);
    EXPECT_EQ(pool->ParkedCount("StreakBullet"), 1);
    EXPECT_EQ(trail->parent(), bullet->transform);
    // The renderer goes off only once the trail is back under the parked bullet; switching it off
    // at DoDestroy() would cut the fade short.
    EXPECT_FALSE(line->enabled());
    ASSERT_EQ(Take(p, {0, 8, 0}), bullet);
    EXPECT_TRUE(line->enabled());
    EXPECT_EQ(line->positionCount(), 0);  // starts afresh at the new place, no streak from the park
}

TEST_F(DestroySystems, DestroyForGoodWithoutTrail) {
    GameObject* g = Make("Tower", "Enemy", {});
    auto* ds = g->AddComponent<DestroySystem>();
    // A Ref turns false once its object is gone, which a raw pointer cannot show. The flag on ds
    // is read before the frame that removes the object.
    Ref<GameObject> ref = g;
    ds->DoDestroy();
    EXPECT_TRUE(ds->IsDestroyed());
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(DestroySystems, DestroyForGoodLeavesTheTrailToFadeAndGo) {
    GameObject* g = Make("Rocket", "Enemy", {4, 0, 0});
    auto* ds = g->AddComponent<DestroySystem>();
    GameObject* trailObject = scene->CreateGameObject("Trail", g->transform);
    auto* ps = trailObject->AddComponent<ParticleSystem>();
    auto* fx = trailObject->AddComponent<TrailFXController>();
    fx->particles = {ps};
    // Set by hand here instead of being derived from the particle settings, so the fade is again
    // 30 frames.
    fx->time = kTrailTime;
    ds->trailFXController = fx;
    Ref<GameObject> rocket = g, trail = trailObject;
    ds->DoDestroy();
    Frames(1);
    EXPECT_FALSE(rocket);
    // The trail was a child of the rocket and would have gone with it had it not been moved out
    // first. This check also guards the raw `ps` pointer used below.
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->transform->parent(), game->trailFxParent);
    EXPECT_FALSE(ps->isEmitting());
    Frames(kFadeFrames + 2);
    EXPECT_FALSE(trail);
}

TEST_F(DestroySystems, MainObjectIsRemovedInsteadOfThePart) {
    Prefab p = Templates::Register("Tank", [](GameObject& root) {
        root.AddComponent<PoolReuse>();
        GameObject* hull = root.scene()->CreateGameObject("Hull", root.transform);
        auto* ds = hull->AddComponent<DestroySystem>();
        ds->poolDestroy = true;
        // DoDestroy() is called on the hull, but the object that goes to the pool is the one named
        // here. With no trail to wait for, it is parked within the call.
        ds->mainObject = &root;
    });
    GameObject* tank = Take(p, {});
    tank->transform->Find("Hull")->gameObject->GetComponent<DestroySystem>()->DoDestroy();
    EXPECT_EQ(pool->ParkedCount("Tank"), 1);
    EXPECT_FALSE(tank->activeSelf());
    EXPECT_EQ(pool->ParkedCount("Hull"), 0);
}

TEST_F(DestroySystems, StaleTrailDoesNotSendBackABulletReturnedAndReusedMeanwhile) {
    Prefab p = BulletTemplate("ClearedBullet", TrailKind::Particles);
    GameObject* bullet = Take(p, {2, 2, 0});
    auto* ds = bullet->GetComponent<DestroySystem>();
    ds->DoDestroy();
    // The level clears its bullets by another path while the trail still fades; the bullet is then
    // handed out again.
    PoolManager::PoolDestroy(bullet);
    ASSERT_EQ(Take(p, {0, 0, 0}), bullet);
    ASSERT_FALSE(ds->IsDestroyed());
    // The countdown from the first life runs out during these frames, while the bullet is live in
    // its second life. It must be ignored, or a bullet in flight would vanish.
    Frames(kFadeFrames + 2);
    EXPECT_TRUE(bullet->activeSelf());  // the live bullet stays in play
    EXPECT_EQ(pool->ParkedCount("ClearedBullet"), 0);
    EXPECT_TRUE(Logged("PoolDestroyFromTrail on a live object"));
}

// A bullet returned by another path and handed out again elsewhere while its trail still fades: the
// trail goes back to its own place on the bullet (not the old death place, in this life or any later
// one), and a renderer trail keeps drawing, as its bullet is in play.
TEST_F(DestroySystems, TrailOfABulletReusedMeanwhileReturnsToItsPlaceOnTheBullet) {
    for (TrailKind kind : {TrailKind::Particles, TrailKind::Renderer}) {
        SCOPED_TRACE(int(kind));
        // Each kind needs its own name, because the name identifies the pool: a shared one could
        // hand the second pass a bullet built for the first.
        const std::string name = kind == TrailKind::Particles ? "ReusedSparkBullet" : "ReusedStreakBullet";
        Prefab p = BulletTemplate(name, kind);
        GameObject* bullet = Take(p, {2, 2, 0});
        Transform* trail = TrailOf(bullet);
        auto* ds = bullet->GetComponent<DestroySystem>();
        // Null for the particle kind, hence the test before it is used below.
        auto* line = trail->gameObject->GetComponent<TrailRenderer>();
        ds->DoDestroy();
        PoolManager::PoolDestroy(bullet);
        ASSERT_EQ(Take(p, {-3, 6, 0}), bullet);
        Frames(kFadeFrames + 2);
        EXPECT_TRUE(bullet->activeSelf());
        EXPECT_EQ(trail->parent(), bullet->transform);
        // Had the trail kept its old world place (2, 1.5), its offset from the bullet at (-3, 6)
        // would be (5, -4.5), and each later life would inherit that.
        EXPECT_EQ(trail->localPosition, Vector3(0, -0.5f, 0));
        EXPECT_EQ(trail->position(), Vector3(-3, 5.5f, 0));
        if (line) {
            EXPECT_TRUE(line->enabled());
        }

        // The next life, through the ordinary path, starts from the same place.
        ds->DoDestroy();
        Frames(kFadeFrames + 2);
        ASSERT_EQ(pool->ParkedCount(name), 1);
        ASSERT_EQ(Take(p, {1, -4, 0}), bullet);
        EXPECT_EQ(trail->localPosition, Vector3(0, -0.5f, 0));
        EXPECT_EQ(trail->position(), Vector3(1, -4.5f, 0));
    }
}

TEST_F(DestroySystems, WithoutTrailHolderTheTrailFadesInPlace) {
    // Cleared before the bullet is destroyed, since DoDestroy() is the call that looks for the
    // holder. The bullet must still reach its pool afterwards.
    game->trailFxParent = nullptr;
    Prefab p = BulletTemplate("LostBullet", TrailKind::Particles);
    GameObject* bullet = Take(p, {1, 0, 0});
    bullet->GetComponent<DestroySystem>()->DoDestroy();
    EXPECT_TRUE(Logged("Can't find trailFxParent"));
    EXPECT_FALSE(bullet->activeSelf());
    Frames(kFadeFrames + 2);
    EXPECT_EQ(pool->ParkedCount("LostBullet"), 1);
}
