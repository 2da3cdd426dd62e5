/*
 * Follows floating texts through their lives and checks their wording, drift, fade, colour
 * flashing and way out. A template ties a TextMesh to a floating controller and a reuse component
 * to that controller, so a text taken again starts a new life. Watch steps the fixture frame by
 * frame and sums up which colours appeared. Several tests play more than one life of the same
 * object, because state left by one would show in the next.
 */
#include <string>
#include <vector>

#include "fx/FxTestKit.h"
#include "fx/TextMeshFloatingController.h"
#include "fx/TextMeshFloatingReuse.h"
#include "platform/render/TextMesh.h"
#include "toolkit/Countdown.h"

using namespace fxtest;

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kA{1, 0.9f, 0.2f, 1};
constexpr Color kB{1, 0.3f, 0.2f, 1};

// A pooled floating text: 1 s of life, drifting 2 units up, fading in its last 0.4 s.
Prefab FloatingText(const std::string& name, bool pooled = true) {
    return Templates::Register(name, [pooled](GameObject& root) {
        auto* text = root.AddComponent<TextMesh>();
        text->color = kWhite;
        auto* c = root.AddComponent<TextMeshFloatingController>();
        c->textMeshText = text;
        c->pool = pooled;
        c->time = 1;
        c->fadeOutTime = 0.4f;
        c->translate = true;
        c->translateDistance = {0, 2, 0};
        c->a = kA;
        c->b = kB;
        auto* reuse = root.AddComponent<TextMeshFloatingReuse>();
        reuse->testMeshFloatingController = c;
    });
}

// White sets no flag, so a text that kept its own colour leaves all three false.
struct Seen {
    bool a = false, b = false, other = false;
};
// Watches the text's colour (r, g, b) for `frames` frames.
template <class Fixture>
Seen Watch(Fixture& f, TextMesh* text, int frames) {
    // The colour is judged after each step by red and green alone; blue and alpha are ignored, so
    // a fade does not count as a change.
    Seen s;
    for (int i = 0; i < frames; ++i) {
        f.Step();
        Color c = text->color;
        auto near = [&](Color k) { return std::abs(c.r - k.r) < 0.02f && std::abs(c.g - k.g) < 0.02f; };
        if (near(kA))
            s.a = true;
        else if (near(kB))
            s.b = true;
        else if (!near(kWhite))
            s.other = true;
    }
    return s;
}

class FloatingTextTest : public FxTest {
public:
    // Public because Watch is a free function and cannot reach protected members.
    void Step() { Frames(1); }

protected:
    // What the game controller does for a floating player text.
    TextMeshFloatingController* PlayerText(const Prefab& p, Vector3 at, bool flashing) {
        GameObject* g = PoolManager::PoolInstantiate(p, at, game->fxParent);
        auto* c = g->GetComponent<TextMeshFloatingController>();
        c->SetText("SHIELD");
        // For false nothing is called, so a test that passes false sees what the object itself
        // made of the previous life's flash.
        if (flashing) c->SetColorFlashing(true);
        return c;
    }
};
}  // namespace

TEST_F(FloatingTextTest, PooledTextDriftsFadesAndParksThenStartsOpaqueFromItsNewPlace) {
    Prefab p = FloatingText("TestFloatingScore");
    struct Life {
        Vector3 at;
    };
    for (Life life : {Life{{1, 2, 0}}, Life{{-3, 0, 0}}}) {
        GameObject* g = PoolManager::PoolInstantiate(p, life.at, game->fxParent);
        auto* c = g->GetComponent<TextMeshFloatingController>();
        c->SetText(250);
        TextMesh* text = c->textMeshText.get();
        EXPECT_EQ(text->text, "250");
        EXPECT_FLOAT_EQ(text->color.a, 1) << "each life starts opaque";
        // Fading starts at 1 - 0.4 = 0.6 s. The checks fall at 0.55 s, before it, at 0.85 s,
        // inside it, and two frames after 1 s. A quintic ease-out over 1 s has covered 1 - 0.45^5
        // by 0.55 s, about 98 percent or 1.96 of the 2 units.
        Frames(FramesIn(0.55f));
        EXPECT_FLOAT_EQ(text->color.a, 1) << "faded before its last 0.4 s";
        float y = g->transform->position().y - life.at.y;
        EXPECT_GT(y, 1.0f) << "quintic ease-out: most of the drift early";
        EXPECT_LT(y, 2.0f);
        Frames(FramesIn(0.3f));
        EXPECT_LT(text->color.a, 1);
        EXPECT_GT(text->color.a, 0);
        Frames(FramesIn(0.15f) + 2);
        EXPECT_TRUE(IsParked(g));
        EXPECT_EQ(Parked(p), 1);
    }
}

TEST_F(FloatingTextTest, EndsAtItsDriftTargetAndMakesNoNewTimersOnReuse) {
    Prefab p = FloatingText("TestFloatingDrift");
    GameObject* g = PoolManager::PoolInstantiate(p, {0, 0, 0}, game->fxParent);
    Frames(FramesIn(1) - 3);
    EXPECT_NEAR(g->transform->position().y, 2, 0.01f);
    Frames(5);
    ASSERT_TRUE(IsParked(g));
    // Counted once the first life has made its timers. Each reuse below ends before the next take,
    // so the pool hands back g; only the second asks for flashing, which adds one Countdown, and
    // the third must add none.
    size_t timers = g->GetComponents<Countdown>().size();
    for (int i = 0; i < 3; ++i) {
        PoolManager::PoolInstantiate(p, {0, 0, 0}, game->fxParent)
            ->GetComponent<TextMeshFloatingController>()
            ->SetColorFlashing(i == 1);
        Frames(FramesIn(1) + 2);
    }
    EXPECT_EQ(g->GetComponents<Countdown>().size(), timers + 1) << "only the flash timer, made once, is new";
}

// The game controller turns flashing on right after the take. It used to be read only inside the
// hand-out notice, so the first player text never flashed, and a flash once on never stopped.
TEST_F(FloatingTextTest, FlashingIsSwitchedByTheCallerFromTheFirstText) {
    Prefab p = FloatingText("TestPlayerText");
    TextMeshFloatingController* first = PlayerText(p, {0, -7, 0}, true);
    Seen s = Watch(*this, first->textMeshText.get(), FramesIn(0.5f));
    EXPECT_TRUE(s.a && s.b) << "the first text must flash";

    first->SetColorFlashing(false);
    // This covers 0.5 to 0.8 s of the life and so runs into the fade, which starts at 0.6 s; Watch
    // ignores alpha, so the fade does not disturb it. The 0.3 s that follow pass the end at 1 s.
    Seen stopped = Watch(*this, first->textMeshText.get(), FramesIn(0.3f));
    EXPECT_FALSE(stopped.a || stopped.b || stopped.other) << "a stopped flash keeps changing the colour";
    EXPECT_FLOAT_EQ(first->textMeshText->color.r, 1);
    EXPECT_FLOAT_EQ(first->textMeshText->color.g, 1);
    Frames(FramesIn(0.3f));
    ASSERT_TRUE(IsParked(first->gameObject));

    // The next life of the same object without flashing shows the text's own colour.
    TextMeshFloatingController* again = PlayerText(p, {0, -7, 0}, false);
    // Only the same object could carry the old flash over, so with another one the check below
    // would prove nothing.
    ASSERT_EQ(again, first);
    Seen plain = Watch(*this, again->textMeshText.get(), FramesIn(0.5f));
    EXPECT_FALSE(plain.a || plain.b || plain.other);
}

TEST_F(FloatingTextTest, AFlashLeftOnEndsWithItsLife) {
    Prefab p = FloatingText("TestPlayerTextLeftOn");
    TextMeshFloatingController* c = PlayerText(p, {0, 0, 0}, true);
    Frames(FramesIn(1) + 2);
    ASSERT_TRUE(IsParked(c->gameObject));
    ASSERT_EQ(PlayerText(p, {0, 0, 0}, false), c);
    EXPECT_FALSE(c->colorFlashing);
    Seen s = Watch(*this, c->textMeshText.get(), FramesIn(0.4f));
    EXPECT_FALSE(s.a || s.b || s.other);
}

TEST_F(FloatingTextTest, TemplateFlashingFlashesEveryLife) {
    Prefab p = Templates::Register("TestAlwaysFlashing", [](GameObject& root) {
        auto* text = root.AddComponent<TextMesh>();
        auto* c = root.AddComponent<TextMeshFloatingController>();
        c->textMeshText = text;
        c->time = 0.5f;
        c->fadeOutTime = 0.1f;
        c->colorFlashing = true;
        c->a = kA;
        c->b = kB;
        root.AddComponent<TextMeshFloatingReuse>()->testMeshFloatingController = c;
    });
    // Here the flag comes from the template, so a new life must start with the template's value
    // and not simply with false.
    for (int life = 0; life < 2; ++life) {
        GameObject* g = PoolManager::PoolInstantiate(p, {0, 0, 0}, game->fxParent);
        Seen s = Watch(*this, g->GetComponent<TextMesh>(), FramesIn(0.3f));
        EXPECT_TRUE(s.a && s.b) << "life " << life;
        Frames(FramesIn(0.3f));
        EXPECT_TRUE(IsParked(g));
    }
}

TEST_F(FloatingTextTest, UnpooledTextStartsOnItsFirstFrameAndIsDestroyedAfterItsTime) {
    Prefab p = FloatingText("TestUnpooledText", false);
    GameObject* g = Instantiate(p, {0, 1, 0}, 0, game->fxParent);
    auto* c = g->GetComponent<TextMeshFloatingController>();
    // Asked for before a frame has run, so the start on the first frame must not undo it. The
    // number is shown as "1.5", without padding zeros.
    c->SetText(1.5f)->SetColorFlashing(true);
    EXPECT_EQ(c->textMeshText->text, "1.5");
    Ref<GameObject> ref(g);
    Seen s = Watch(*this, c->textMeshText.get(), FramesIn(0.5f));
    EXPECT_TRUE(s.a && s.b) << "flashing asked for before the first frame";
    EXPECT_GT(g->transform->position().y, 2);
    // The watch used up the first half second. The three extra frames leave room for a life that
    // starts on the first frame and not at Instantiate.
    Frames(FramesIn(0.5f) + 3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(pool->FindQueue("TestUnpooledText"), nullptr);
}

TEST_F(FloatingTextTest, WithoutFadeTheTextStaysOpaqueUntilItLeaves) {
    Prefab p = Templates::Register("TestNoFade", [](GameObject& root) {
        auto* text = root.AddComponent<TextMesh>();
        auto* c = root.AddComponent<TextMeshFloatingController>();
        c->textMeshText = text;
        c->time = 0.5f;
        c->fadeOut = false;
        root.AddComponent<TextMeshFloatingReuse>()->testMeshFloatingController = c;
    });
    GameObject* g = PoolManager::PoolInstantiate(p, {0, 0, 0}, game->fxParent);
    // Two frames before the end the text must still be opaque; four frames later, two past the
    // end, it must be parked.
    Frames(FramesIn(0.5f) - 2);
    EXPECT_FLOAT_EQ(g->GetComponent<TextMesh>()->color.a, 1);
    EXPECT_EQ(g->transform->position(), (Vector3{0, 0, 0})) << "no drift asked for";
    Frames(4);
    EXPECT_TRUE(IsParked(g));
}
