/*
 * Plays the real effect templates and checks that they end on time, go back to their pool and name
 * no unknown picture. The first fixture loads the sprites and registers the templates; a test then
 * takes or clones them, lets frames pass and reads the pool's counts and the log. A second fixture
 * opens audio and runs the whole showcase scene, watching that its object count settles and that
 * the stored volume is used.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "audio/AudioManager.h"
#include "content/EffectTemplates.h"
#include "content/EffectsScene.h"
#include "fx/FxTestKit.h"
#include "fx/TextMeshFloatingController.h"
#include "platform/Storage.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextMesh.h"
#include "pool/PoolReuse.h"

using namespace fxtest;

namespace {
class EffectTemplatesTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        SpriteLibrary::EnsureLoaded();
        EffectTemplates::RegisterAll();
    }
};

int CountLogged(const std::vector<std::string>& logs, const std::string& text) {
    int n = 0;
    for (const std::string& l : logs) n += l.find(text) != std::string::npos;
    return n;
}
}  // namespace

// Every pooled effect gives itself back within its expected life, and its next life is whole again.
TEST_F(EffectTemplatesTest, EveryPooledEffectReturnsToItsPoolAndComesBackWhole) {
    struct Case {
        const char* name;
        float atMost;  // seconds
    };
    using namespace EffectTemplates;
    for (Case c : {Case{kExplosionSmall, 1.3f}, Case{kExplosionMedium, 1.6f}, Case{kExplosionBig, 2.0f},
                   Case{kBossMiniExplode, 1.0f}, Case{kBossFinalExplode, 2.8f}, Case{kChainExplosion, 1.1f},
                   Case{kHitSpark, 0.6f}, Case{kEnergyHit, 0.6f}, Case{kHitBurst, 0.4f},
                   Case{kMuzzleFlash, 0.2f}, Case{kPickupSparkle, 0.9f}, Case{kSmokePuff, 1.2f},
                   Case{kBlackHole, 1.8f}, Case{kFloatingScore, 1.0f}, Case{kPlayerFloatingText, 1.5f}}) {
        Prefab p = Templates::Find(c.name);
        ASSERT_TRUE(p) << c.name;
        for (int life = 0; life < 2; ++life) {
            GameObject* g = PoolManager::PoolInstantiate(p, {0, 0, 0}, game->fxParent);
            ASSERT_NE(g, nullptr) << c.name;
            ASSERT_NE(g->GetComponent<PoolReuse>(), nullptr) << c.name;
            // The two waits bracket an effect's life between half of atMost and atMost: the big
            // explosion with its 2.0 s must still be active at 1 s and be parked two frames after
            // 2 s.
            Frames(FramesIn(c.atMost * 0.5f));
            EXPECT_TRUE(g->activeSelf()) << c.name << " left after half its life, life " << life;
            Frames(FramesIn(c.atMost * 0.5f) + 2);
            EXPECT_TRUE(IsParked(g)) << c.name << " still in play after " << c.atMost << " s, life " << life;
        }
        // Had the first life not given its object back in time, the second take would have needed
        // another one.
        EXPECT_EQ(pool->ParkedCount(c.name), 1) << c.name << ": one object served both lives";
    }
    // The chain explosion's blasts are back too.
    Frames(FramesIn(1.5f));
    EXPECT_EQ(game->fxParent->childCount(), 0);
    EXPECT_EQ(CountLogged(logs, "No PoolReuse"), 0);
    EXPECT_EQ(CountLogged(logs, "no sprite named"), 0) << "an effect names a picture that does not exist";
}

TEST_F(EffectTemplatesTest, GroundSmokeIsNotPooledAndDestroysItselfAfterItsParticles) {
    for (const char* name : {EffectTemplates::kBombSmoke, EffectTemplates::kHitGround}) {
        GameObject* g = Instantiate(Templates::Find(name), {0, -7, 0}, 0, game->fxParent);
        ASSERT_NE(g, nullptr) << name;
        // The raw pointer dangles once the object is destroyed; the Ref can still be asked and
        // then turns false.
        Ref<GameObject> ref(g);
        Frames(FramesIn(0.5f));
        EXPECT_TRUE(ref) << name;
        EXPECT_GT(g->GetComponentInChildren<ParticleSystem>()->particleCount(), 0) << name;
        Frames(FramesIn(3.5f));
        EXPECT_FALSE(ref) << name;
    }
}

TEST_F(EffectTemplatesTest, PoolInitInfosListEveryPooledEffectOnce) {
    EffectTemplates::AddPoolInitInfos(*pool);
    std::vector<std::string> names;
    for (const auto& info : pool->queueInitInfos) {
        ASSERT_TRUE(info.gameObject);
        EXPECT_GT(info.initSize, 0);
        for (const std::string& seen : names) EXPECT_NE(seen, info.gameObject.name());
        names.push_back(info.gameObject.name());
    }
    // Equals the 15 cases of the pool test above; a new pooled effect belongs in both places.
    EXPECT_EQ(names.size(), 15u);
    // If no frame mixes templates, n clones take at most (n + 4) / 5 frames, so 15 templates need
    // no more than (125 + 60) / 5 = 37, under the 40 allowed.
    Frames(40);  // 125 clones at most 5 a frame, one template at a time
    EXPECT_TRUE(pool->initCompleted);
    EXPECT_EQ(pool->ParkedCount(EffectTemplates::kHitSpark), 20);
}

TEST_F(EffectTemplatesTest, FloatingScoreShowsTheScoreAndRises) {
    GameObject* g = PoolManager::PoolInstantiate(Templates::Find(EffectTemplates::kFloatingScore), {1, 2, 0},
                                                 game->fxParent);
    auto* c = g->GetComponent<TextMeshFloatingController>();
    ASSERT_NE(c, nullptr);
    c->SetText(1500);
    EXPECT_EQ(c->textMeshText->text, "1500");
    Frames(FramesIn(0.5f));
    EXPECT_GT(g->transform->position().y, 2.5f);
}

// The showcase fires every effect once per cycle; after the first cycle the pool holds all it needs,
// so later cycles make no new objects.
class EffectsSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AudioSystem::Open(true);
    }
    void TearDown() override {
        // The scene goes first, so its objects are destroyed while audio is still open. A test may
        // have reset it already; this reset then does nothing.
        scene.reset();
        AudioSystem::Close();
        SceneTest::TearDown();
    }
};

TEST_F(EffectsSceneTest, CyclesWithoutGrowingAfterTheFirst) {
    BuildEffectsScene(*scene);
    // Both counts are taken after whole cycles, so they compare the same moment of the show: 6.2 s
    // at 60 frames a second is 372. If the cycle's length changes, this number must follow.
    constexpr int kCycleFrames = 372;  // 6.2 s
    Frames(kCycleFrames * 2);
    size_t settled = scene->objectCount();
    Frames(kCycleFrames * 2);
    EXPECT_EQ(scene->objectCount(), settled);
    EXPECT_FALSE(Logged("No PoolReuse"));
    EXPECT_FALSE(Logged("no sprite named"));
    EXPECT_FALSE(Logged("Can't find prefab"));
    EXPECT_FALSE(Logged("Not hit")) << "the laser's ray must meet its plate";
}

// The showcase plays at the player's stored volumes, as the game does.
TEST_F(EffectsSceneTest, PlaysAtTheStoredVolumes) {
    // The process id keeps parallel test runs apart, and clearing the folder first removes what an
    // earlier run with the same id left.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("flakstorm-effects-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string savedFolder = Storage::DataFolder();
    Storage::SetDataFolder(dir.string());
    ASSERT_TRUE(Storage::WriteFile((dir / "config.json").string(), R"({"musicVolume": 0.25})"));
    BuildEffectsScene(*scene);
    Frames(2);
    EXPECT_FLOAT_EQ(AudioManager::Settings().musicVolume, 0.25f);
    EXPECT_FALSE(Logged("Can't find game stats controller"));
    // The scene is dropped while the temporary folder is still set, so whatever it does on its way
    // out does not touch the restored one.
    scene.reset();
    Storage::SetDataFolder(savedFolder);
    std::filesystem::remove_all(dir);
}
