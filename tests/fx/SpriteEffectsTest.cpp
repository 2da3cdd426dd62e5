/*
 * Tries the small sprite components on one shared object: the red hit flash, the flip-book, the
 * named picture groups and the draw-order setter. The fixture gives the "Plane" object a renderer
 * and a flash, and the flip-book and group tests add their component to that same object.
 * Time-dependent tests run whole frames and then read the colour or picture off the renderer, so
 * they judge the outcome and not the component's inner steps.
 */
#include <string>
#include <vector>

#include "fx/FxTestKit.h"
#include "fx/MeshRendererLayerOrder.h"
#include "fx/RedSpriteFXExecutor.h"
#include "fx/SpriteGroupList.h"
#include "fx/SpritesAutoChange.h"
#include "platform/Time.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "toolkit/Countdown.h"

using namespace fxtest;

namespace {
class SpriteEffectsTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        GameObject* g = scene->CreateGameObject("Plane");
        sprite = g->AddComponent<SpriteRenderer>();
        flash = g->AddComponent<RedSpriteFXExecutor>();
        flash->spriteRenderer = sprite;
    }
    SpriteRenderer* sprite = nullptr;
    RedSpriteFXExecutor* flash = nullptr;
};

// Pictures that exist only for the test (sprites need no file to be told apart by address).
struct Pictures {
    // Lists made from this array hold pointers into it, so a Pictures must stay in place while a
    // component uses them. A copy has other addresses, and IndexOf would give -1 for its pictures.
    Sprite s[4];
    std::vector<Sprite*> list() { return {&s[0], &s[1], &s[2], &s[3]}; }
    int IndexOf(const Sprite* p) const {
        for (int i = 0; i < 4; ++i)
            if (p == &s[i]) return i;
        return -1;
    }
};
}  // namespace

TEST_F(SpriteEffectsTest, HitFlashTurnsRedAndFadesBackOverHalfASecond) {
    flash->Execute();
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
    Frames(FramesIn(0.25f));
    EXPECT_GT(sprite->color.g, 0.1f) << "on its way back to white";
    EXPECT_LT(sprite->color.g, 0.99f);
    // 15 + 17 = 32 frames, two more than the 30 of the half second, so rounding in the frame times
    // can't leave the fade a step short of exact white.
    Frames(FramesIn(0.25f) + 2);
    EXPECT_EQ(sprite->color, (Color{1, 1, 1, 1}));
}

TEST_F(SpriteEffectsTest, AHitDuringAFlashRestartsItFromRed) {
    flash->Execute();
    Frames(FramesIn(0.3f));
    float greenBefore = sprite->color.g;
    ASSERT_GT(greenBefore, 0.1f);
    flash->Execute();
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
    Frames(FramesIn(0.3f));
    // 36 frames have passed since the first hit, past its 30, but just 18 since the second. A
    // first flash still in charge would already have brought the sprite back to white.
    EXPECT_LT(sprite->color.g, 0.98f) << "the second flash must last its whole 0.5 s";
    Frames(FramesIn(0.2f) + 2);
    EXPECT_EQ(sprite->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(sprite->gameObject->GetComponents<Countdown>().size(), 1u) << "one kept timer for all flashes";
}

TEST_F(SpriteEffectsTest, ReuseAndHideStopTheFlash) {
    struct Case {
        bool hide;
        Color expected;
    };
    // Reuse goes first because it leaves alpha 1. Hiding ends on alpha 0, which a later flash
    // would keep.
    for (Case c : {Case{false, {1, 1, 1, 1}}, Case{true, {1, 1, 1, 0}}}) {
        flash->Execute();
        Frames(2);
        if (c.hide)
            flash->HideSprite();
        else
            flash->PoolReuseAffect();
        EXPECT_EQ(sprite->color, c.expected);
        Frames(FramesIn(0.6f));
        EXPECT_EQ(sprite->color, c.expected) << "the stopped flash kept tinting";
    }
}

TEST_F(SpriteEffectsTest, FlashKeepsTheSpriteAlphaAndCustomColours) {
    flash->color = {0.5f, 0.5f, 1, 1};
    flash->hitColor = {1, 1, 0, 1};
    // Both flash colours have alpha 1, so the 0.5 expected below can come from nowhere but the
    // sprite.
    sprite->color = {1, 1, 1, 0.5f};
    flash->Execute();
    EXPECT_EQ(sprite->color, (Color{1, 1, 0, 0.5f}));
    Frames(FramesIn(0.5f) + 2);
    EXPECT_EQ(sprite->color, (Color{0.5f, 0.5f, 1, 0.5f}));
}

TEST_F(SpriteEffectsTest, FlashWithoutSpriteLogsItsText) {
    auto* bare = scene->CreateGameObject("Bare")->AddComponent<RedSpriteFXExecutor>();
    bare->Execute();
    EXPECT_TRUE(Logged("Bare no spriteRenderer (RedSpriteFXExecutor)"));
}

TEST_F(SpriteEffectsTest, FlipBookShowsEachPictureTheSameNumberOfFrames) {
    Pictures pics;
    auto* book = sprite->gameObject->AddComponent<SpritesAutoChange>();
    book->spriteRenderer = sprite;
    book->sprites = pics.list();
    // The picture number is the whole part of a counter that grows by 0.5 a frame: 0.5 gives 0,
    // 1.0 and 1.5 give 1, and 4.0 in frame 8 wraps to 0.
    book->speed = 0.5f;
    book->isLoop = true;
    std::vector<int> shown;
    for (int i = 0; i < 17; ++i) {
        Frames(1);
        shown.push_back(pics.IndexOf(sprite->sprite));
    }
    // Two frames per picture (the first frame at 0.5 still shows picture 0), then over again.
    std::vector<int> expected{0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3, 0, 0};
    EXPECT_EQ(shown, expected);
}

TEST_F(SpriteEffectsTest, FlipBookWithoutLoopStaysOnTheLastPictureAndHoldsWhilePaused) {
    Pictures pics;
    auto* book = sprite->gameObject->AddComponent<SpritesAutoChange>();
    book->spriteRenderer = sprite;
    book->sprites = pics.list();
    book->speed = 1;
    book->isLoop = false;
    Frames(10);
    EXPECT_EQ(pics.IndexOf(sprite->sprite), 3);
    EXPECT_FLOAT_EQ(book->temp, 3);

    book->isLoop = true;
    book->temp = 0;
    Time::SetTimeScale(0);
    // With looping on, five unpaused frames at speed 1 would end on picture 1. Seeing 0 and not
    // the earlier 3 also shows that the picture still follows temp during the pause.
    Frames(5);
    EXPECT_EQ(pics.IndexOf(sprite->sprite), 0) << "a paused flip-book does not turn";
    Time::SetTimeScale(1);
}

TEST_F(SpriteEffectsTest, SpriteGroupsByNameAndAtRandom) {
    Pictures pics;
    auto* groups = sprite->gameObject->AddComponent<SpriteGroupList>();
    groups->spriteGroups = {{"shield", &pics.s[0]}, {"bomb", &pics.s[1]}, {"bomb", &pics.s[2]}};
    EXPECT_EQ(groups->GetSprite("bomb"), &pics.s[1]) << "the first group of the name";
    EXPECT_EQ(groups->GetSprite("laser"), nullptr);
    EXPECT_TRUE(Logged("Can't find sprite: laser"));
    bool seen[3] = {false, false, false};
    // At even odds the chance of missing one of three entries in 200 draws is about 3 × (2/3)^200,
    // practically zero.
    for (int i = 0; i < 200; ++i) {
        int index = pics.IndexOf(groups->GetRandomSprite());
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        seen[index] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    groups->spriteGroups.clear();
    EXPECT_EQ(groups->GetRandomSprite(), nullptr);
}

TEST_F(SpriteEffectsTest, LayerOrderSetsTheOwnRendererOrALinkedOne) {
    GameObject* g = scene->CreateGameObject("Label");
    auto* text = g->AddComponent<TextMesh>();
    auto* order = g->AddComponent<MeshRendererLayerOrder>();
    order->order = 40;
    order->Configure();
    EXPECT_EQ(text->sortingOrder, 40);
    order->meshRenderer = sprite;
    order->order = -3;
    order->Configure();
    EXPECT_EQ(sprite->sortingOrder, -3);
    // A linked renderer replaces the object's own as the target, so the text keeps its earlier 40.
    EXPECT_EQ(text->sortingOrder, 40);
}
