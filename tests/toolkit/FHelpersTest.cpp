/*
 * Checks the toolkit's free-standing helpers against fixed expected values, from rounding, index
 * wrapping, lists and vectors to text, flags and scene objects. Plain tests call a helper and
 * compare its result, with tables of cases where many inputs share one rule. Log output counts as
 * part of the result: the plain tests collect it through a temporary sink, while the scene tests
 * read the log list of their fixture and clear it before the call under test. Tests that involve
 * randomness seed the shared generator first, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/SceneFixture.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "toolkit/Easing.h"
#include "toolkit/Helpers.h"

namespace {
// Returns the lines logged while body runs, in order. The sink writes into a local vector by
// reference, so it must be removed before the function returns. It is set to null rather than to
// whatever sink was there before.
std::vector<std::string> CaptureLogs(const std::function<void()>& body) {
    std::vector<std::string> lines;
    Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    body();
    Log::SetSink(nullptr);
    return lines;
}
}  // namespace

// Ties go to the even integer, so 2.5 gives 2 while 3.5 gives 4, and the negative values mirror
// this. The inputs ending in .5 are exact in binary, so they are true ties. The other rows show
// that ordinary values still go to the nearest integer.
TEST(FRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        float num;
        int expected;
    };
    for (Case c : std::vector<Case>{{2.5f, 2},
                                    {3.5f, 4},
                                    {-2.5f, -2},
                                    {-3.5f, -4},
                                    {2.4f, 2},
                                    {2.6f, 3},
                                    {-2.6f, -3},
                                    {0.5f, 0},
                                    {1.5f, 2},
                                    {-0.4f, 0},
                                    {7.f, 7}}) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(Helpers::Round(c.num), c.expected);
    }
}

TEST(FRounding, WithDigits) {
    struct Case {
        const char* op;
        float num;
        int digits;
        float expected;
    };
    // Down means towards minus infinity and up towards plus infinity, not towards or away from
    // zero: -1.01 goes down to -1.1 and -1.99 goes up to -1.9. Rounding 0.25 to one digit is a tie
    // between 2 and 3 tenths and takes the even 2. Negative digits work left of the decimal point,
    // so -2 cuts 1234 to whole hundreds.
    for (Case c : std::vector<Case>{{"down", 1.99f, 1, 1.9f},
                                    {"up", 1.01f, 1, 1.1f},
                                    {"round", 0.25f, 1, 0.2f},
                                    {"round", 0.35f, 1, 0.4f},
                                    {"round", 1.234f, 2, 1.23f},
                                    {"down", -1.01f, 1, -1.1f},
                                    {"up", -1.99f, 1, -1.9f},
                                    {"down", 1234.f, -2, 1200.f}}) {
        SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.num));
        float got = std::string(c.op) == "down" ? Helpers::Rounddown(c.num, c.digits)
                    : std::string(c.op) == "up" ? Helpers::Roundup(c.num, c.digits)
                                                : Helpers::Round(c.num, c.digits);
        // The tolerance grows with the expected value, since a float's spacing does too: 1200 is
        // allowed an error of 0.012, and values up to 1 an error of 0.00001.
        EXPECT_NEAR(got, c.expected, 1e-5f * std::max(1.f, std::fabs(c.expected)));
    }
    // Without a digits argument the result is a whole number. The -0.5 pair tells floor and
    // ceiling apart from plain truncation, which would give 0 for both.
    EXPECT_EQ(Helpers::Rounddown(1.99f), 1);
    EXPECT_EQ(Helpers::Roundup(1.01f), 2);
    EXPECT_EQ(Helpers::Rounddown(-0.5f), -1);
    EXPECT_EQ(Helpers::Roundup(-0.5f), 0);
}

// The arguments are start, end and value: 3 lies (3 - 2) / (4 - 2) = 0.5 of the way from 2 to 4.
// Values outside the range are clamped to 0 or 1, as -10 and 10 show.
TEST(FRounding, CalculatePercent) {
    EXPECT_FLOAT_EQ(Helpers::CalculatePercent(2, 4, 3), 0.5f);
    EXPECT_FLOAT_EQ(Helpers::CalculatePercent(2, 4, 2), 0);
    EXPECT_FLOAT_EQ(Helpers::CalculatePercent(2, 4, 4), 1);
    EXPECT_FLOAT_EQ(Helpers::CalculatePercent(2, 4, -10), 0);
    EXPECT_FLOAT_EQ(Helpers::CalculatePercent(2, 4, 10), 1);
    // An empty range never divides by zero: t is either before or after it.
    EXPECT_FLOAT_EQ(Helpers::CalculatePercent(3, 3, 3), 0);
}

// The rollback field matters to the "rollback" rows alone; the other operations ignore it.
TEST(FIndices, WrapAroundTable) {
    struct Case {
        const char* op;
        int index, count, rollback;
        int expected;
        const char* log;  // "" for none
    };
    // From a valid index, "next" and "prev" move one place and wrap, and an invalid one is logged
    // yet still yields a usable index. At the last element "rollback" goes back by the given
    // number instead of to 0: with 10 elements and a roll-back of 3, 9 gives 9 - 3 = 6, while 5
    // simply gives 6. "index" takes a number from outside the range as a normal case and wraps it
    // silently: 7 in 5 gives 2, and -6 gives 4.
    const std::vector<Case> cases = {
        {"next", 4, 5, 0, 0, ""},
        {"next", 2, 5, 0, 3, ""},
        {"next", 5, 5, 0, 0, "NextIndex: index == count"},
        {"next", -1, 5, 0, 0, "NextIndex: index < 0"},
        {"next", 6, 5, 0, 0, "NextIndex: index > count"},
        {"rollback", 9, 10, 3, 6, ""},
        {"rollback", 5, 10, 3, 6, ""},
        {"rollback", 10, 10, 3, 0, "NextIndex: index == count"},
        {"rollback", 11, 10, 3, 0, "NextIndex: index > count"},
        {"rollback", -2, 10, 3, 0, "NextIndex: index < 0"},
        // A roll-back longer than the list stops at its first element instead of going negative.
        {"rollback", 2, 3, 5, 0, "NextIndexButRollBack: rollbackNum > index"},
        {"prev", 0, 5, 0, 4, ""},
        {"prev", 3, 5, 0, 2, ""},
        {"prev", -1, 5, 0, 4, "PrevIndex: index <= -1"},
        // Past the end the previous element is the last one, always inside the range.
        {"prev", 5, 5, 0, 4, "PrevIndex: index == count"},
        {"prev", 9, 5, 0, 4, "PrevIndex: index > count"},
        {"index", -1, 5, 0, 4, ""},
        {"index", 5, 5, 0, 0, ""},
        {"index", 7, 5, 0, 2, ""},
        {"index", -6, 5, 0, 4, ""},
        {"index", 3, 0, 0, 0, "Index: count <= 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + "(" + std::to_string(c.index) + ", " + std::to_string(c.count) +
                     ")");
        // No row expects -99, so an operation name that matches none of the branches below fails
        // the comparison.
        int got = -99;
        // A std::string makes the comparisons below look at the text; comparing two const char*
        // values would compare addresses.
        std::string op = c.op;
        auto lines = CaptureLogs([&] {
            if (op == "next") got = Helpers::NextIndex(c.index, c.count);
            if (op == "rollback") got = Helpers::NextIndexButRollBack(c.index, c.count, c.rollback);
            if (op == "prev") got = Helpers::PrevIndex(c.index, c.count);
            if (op == "index") got = Helpers::Index(c.index, c.count);
        });
        EXPECT_EQ(got, c.expected);
        // The streamed lines.front() is evaluated only when the expectation fails, which means
        // that there is a first line to show.
        if (std::string(c.log).empty())
            EXPECT_TRUE(lines.empty()) << lines.front();
        else
            EXPECT_EQ(lines, std::vector<std::string>{c.log});
    }
}

TEST(FLists, EmptyAndNullHandling) {
    std::vector<int> empty;
    // With nothing to pick, the result is the element type's default value, 0 for int, together
    // with a log line.
    auto lines = CaptureLogs([&] { EXPECT_EQ(Helpers::RandomElement(empty), 0); });
    EXPECT_EQ(lines, std::vector<std::string>{"RandomElement: empty list"});

    std::vector<int> one{42};
    EXPECT_EQ(Helpers::RandomElement(one), 42);

    int a = 1, b = 2;
    // Nulls are removed in place and the remaining pointers keep their order. The second hole is
    // at the end, so the last position has to be examined as well.
    std::vector<int*> withHoles{&a, nullptr, &b, nullptr};
    Helpers::ClearNull(withHoles);
    EXPECT_EQ(withHoles, (std::vector<int*>{&a, &b}));
    std::vector<int*>* missing = nullptr;
    Helpers::ClearNull(missing);  // left alone

    std::vector<int> list{1, 2, 3, 4};
    std::vector<int> kept;
    // RemoveListElement also steps the index back, so that ++i lands on the element that moved
    // into the gap. Removing 2 at index 1 leaves {1, 3, 4} and sets i to 0, and the next round
    // reads 3 at index 1. Without the step back, 3 would be skipped: list would still end as {1,
    // 3}, but kept would be {1}, which is why both are compared.
    for (int i = 0; i < int(list.size()); ++i)
        if (list[size_t(i)] % 2 == 0)
            Helpers::RemoveListElement(list, i);
        else
            kept.push_back(list[size_t(i)]);
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
    EXPECT_EQ(kept, (std::vector<int>{1, 3}));
    // An index past the end changes neither the list nor the index itself, and leaves one log
    // line.
    int bad = 7;
    lines = CaptureLogs([&] { Helpers::RemoveListElement(list, bad); });
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(bad, 7);
    EXPECT_EQ(lines.size(), 1u);
}

// Angles are in degrees, counted counter-clockwise from the positive x axis. The vector overload
// gives negative angles below that axis, so straight down is -90, while the rotation overload
// gives 270 for the same direction and reduces 720 to 0.
TEST(FVectors, AnglesAndDirections) {
    EXPECT_FLOAT_EQ(Helpers::CalculateAngle(Vector2{0, 1}), 90);
    EXPECT_FLOAT_EQ(Helpers::CalculateAngle(Vector2{-1, 0}), 180);
    EXPECT_FLOAT_EQ(Helpers::CalculateAngle(Vector2{0, -1}), -90);
    Vector2 up = Helpers::CalculateVector(90.f);
    // The cosine of 90 degrees does not come out as exactly 0 in floating point, hence the
    // tolerance. The call with two digits further down rounds its components, so that one can be
    // compared exactly.
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, 1, 1e-6);
    EXPECT_FLOAT_EQ(Helpers::CalculateAngle(Rotation::AboutZ(-90)), 270);
    EXPECT_FLOAT_EQ(Helpers::CalculateAngle(Rotation::AboutZ(720)), 0);
    Vector2 rounded = Helpers::CalculateVector(Rotation::AboutZ(90), 2);
    EXPECT_EQ(rounded.x, 0);
    EXPECT_EQ(rounded.y, 1);
    // Seen with y pointing up, true turns the vector clockwise and false counter-clockwise.
    EXPECT_EQ(Helpers::CalculatePerpendicularVector({1, 0}, true), (Vector2{0, -1}));
    EXPECT_EQ(Helpers::CalculatePerpendicularVector({1, 0}, false), (Vector2{0, 1}));
    // Only the z angle is replaced; x and y keep their 10 and 20 degrees.
    EXPECT_EQ(Helpers::CalculateQuaternionRotation(Rotation::Euler(10, 20, 30), 45),
              Rotation::Euler(10, 20, 45));
    // The direction runs from the second point to the first: (3, 3) - (2, 2) = (1, 1), which is 45
    // degrees. Swapped arguments would point the opposite way.
    EXPECT_FLOAT_EQ(Helpers::CalculateQuaternionRotation(Vector2{3, 3}, Vector2{2, 2}).z(), 45);
}

// After the same seed, the first number drawn must be the same whether or not the zero-spread call
// came before it. Had that call drawn one, next would hold the second number of the sequence.
TEST(FVectors, ZeroSpreadDrawsNoRandomNumber) {
    Random::InitState(11);
    Rotation r = Helpers::CalculateQuaternionRotation(Vector2{0, 1}, 0);
    uint32_t next = Random::NextUInt();
    Random::InitState(11);
    EXPECT_EQ(Random::NextUInt(), next);
    EXPECT_FLOAT_EQ(r.z(), 90);

    Random::InitState(11);
    Rotation spread = Helpers::CalculateQuaternionRotation(Vector2{0, 1}, 10);
    // With a real spread the call uses up part of the sequence, so the following number is no
    // longer the first one. The angle stays within 10 degrees either side of 90.
    EXPECT_NE(Random::NextUInt(), next);
    EXPECT_GE(spread.z(), 80);
    EXPECT_LE(spread.z(), 100);
}

// Times drop the fraction instead of rounding it, so 75.9 s is 1:15. Seconds are padded to two
// digits and minutes are not.
TEST(FText, FormattingTable) {
    EXPECT_EQ(Helpers::ToTime(59.5f), "0:59");
    EXPECT_EQ(Helpers::ToTime(600), "10:00");
    EXPECT_EQ(Helpers::ToTime(75.9f), "1:15");
    EXPECT_EQ(Helpers::ToTime(0), "0:00");
    // Fixes the language for the rest of the test, whatever was selected before.
    Localization::SetLanguage("English");
    EXPECT_EQ(Helpers::AddComma(0), "0");
    EXPECT_EQ(Helpers::AddComma(999), "999");
    EXPECT_EQ(Helpers::AddComma(1000), "1,000");
    EXPECT_EQ(Helpers::AddComma(1234567), "1,234,567");
    // The minus sign does not count as a digit when groups of three are formed.
    EXPECT_EQ(Helpers::AddComma(-1234), "-1,234");
    // A colour value is written as eight hex digits with alpha last, while a colour name goes into
    // the tag as it is.
    EXPECT_EQ(Helpers::Color("hi", Color{1, 0, 0, 1}), "<color=#FF0000FF>hi</color>");
    EXPECT_EQ(Helpers::Color("hi", "red"), "<color=red>hi</color>");
    // A term without a translation comes back unchanged.
    EXPECT_EQ(Helpers::Localize("NO SUCH TERM"), "NO SUCH TERM");
    EXPECT_EQ(Helpers::Enum(Easing::_3_Cubic_Default), "_3_Cubic_Default");
    EXPECT_EQ(Helpers::Enum(Easing::In), "In");
    // 40 has no named enumerator, so the number itself is printed.
    EXPECT_EQ(Helpers::Enum(static_cast<Easing::EasingType>(40)), "40");
}

// Left returns the whole text when the count is too large and also when it is negative. Mid counts
// from 0, stops at the end of the text and gives an empty string when it starts beyond it.
TEST(FText, CutsNeverReadOutOfRange) {
    EXPECT_EQ(Helpers::NotCloneName("Enemy(Clone)"), "Enemy");
    EXPECT_EQ(Helpers::NotCloneName("(Clone)"), "");
    EXPECT_EQ(Helpers::NotCloneName("abc"), "abc");
    EXPECT_EQ(Helpers::NotCloneName(""), "");
    EXPECT_EQ(Helpers::Left("hello", 2), "he");
    EXPECT_EQ(Helpers::Left("hello", 9), "hello");
    EXPECT_EQ(Helpers::Left("hello", -1), "hello");
    EXPECT_EQ(Helpers::Mid("hello", 1, 3), "ell");
    EXPECT_EQ(Helpers::Mid("hello", 4, 3), "o");
    EXPECT_EQ(Helpers::Mid("hello", 9, 2), "");
    // Characters, not bytes: a Vietnamese text is cut between letters.
    EXPECT_EQ(Helpers::Length("Nhiệm vụ"), 8);
    // The fourth letter takes more than one byte in UTF-8, so a cut after four bytes would split
    // it.
    EXPECT_EQ(Helpers::Left("Nhiệm vụ", 4), "Nhiệ");
    EXPECT_EQ(Helpers::Mid("Nhiệm vụ", 3, 2), "ệm");
}

// Check acts when the flag equals the second argument: it then flips the flag and runs the
// callback. The first call does not match, the second does, and the third finds the flag already
// false, so the callback runs once.
TEST(FFlags, CheckAndTwoBoolSwitcher) {
    int calls = 0;
    bool flag = true;
    Helpers::Check(flag, false, [&] { ++calls; });
    EXPECT_TRUE(flag);
    Helpers::Check(flag, true, [&] { ++calls; });
    Helpers::Check(flag, true, [&] { ++calls; });
    EXPECT_FALSE(flag);
    EXPECT_EQ(calls, 1);

    // Afterwards exactly one of a and b is true, and last equals a. If they differed on entry they
    // are kept; if they were equal, the side that last does not name wins. So {true, true} with
    // last = true, meaning a was on, switches over to b.
    struct Case {
        bool a, b, last, ea, eb, elast;
    };
    for (Case c : std::vector<Case>{{true, true, true, false, true, false},
                                    {false, false, true, false, true, false},
                                    {true, true, false, true, false, true},
                                    {true, false, false, true, false, true},
                                    {false, true, false, false, true, false},
                                    {true, false, true, true, false, true}}) {
        // The switcher changes its arguments in place, so it works on copies and the case keeps
        // its inputs.
        bool a = c.a, b = c.b, last = c.last;
        Helpers::TwoBoolSwitcher(a, b, last);
        EXPECT_EQ(a, c.ea);
        EXPECT_EQ(b, c.eb);
        EXPECT_EQ(last, c.elast);
    }
}

// Adds nothing to SceneTest, but gives these tests a suite name of their own along with the scene,
// logs and Logged they use.
class FScene : public SceneTest {};

TEST_F(FScene, OutlineAndPaths) {
    GameObject* canvas = scene->CreateGameObject("Canvas");
    GameObject* panel = scene->CreateGameObject("Panel", canvas->transform);
    GameObject* button = scene->CreateGameObject("Button", panel->transform);
    EXPECT_EQ(Helpers::ScenePath(button), "Canvas/Panel/Button");
    // The outline begins with the scene itself, and every level below adds four dashes. A name
    // that is unique among its siblings gets no rank.
    EXPECT_EQ(Helpers::SiblingIndexString(button),
              "----> Main\n"
              "--------> Canvas\n"
              "------------> Panel\n"
              "----------------> Button\n");
    // Namesakes get their rank among the siblings of the same name.
    scene->CreateGameObject("Button", panel->transform);
    GameObject* third = scene->CreateGameObject("Button", panel->transform);
    EXPECT_NE(Helpers::SiblingIndexString(third).find("----------------> Button: 3/3\n"), std::string::npos);
    // A second root object with the same name gives the existing Canvas a rank too, so ranks apply
    // to ancestors and to root objects, not just to the object asked about.
    scene->CreateGameObject("Canvas");
    EXPECT_NE(Helpers::SiblingIndexString(third).find("--------> Canvas: 1/2\n"), std::string::npos);
    EXPECT_EQ(Helpers::SiblingIndexString(nullptr), "");

    logs.clear();
    Helpers::GoInfo(button, "note");
    ASSERT_EQ(logs.size(), 1u);
    // rfind with position 0 can match only at the very start, so this is a prefix test; what
    // follows the path heading is left open.
    EXPECT_EQ(logs[0].rfind("[GoInfo(): \"Button\"]      :::      Canvas/Panel/Button\nnote\n// Path:\n", 0),
              0u);
    logs.clear();
    // The cast selects the GameObject overload, which a bare nullptr would not do clearly. A null
    // object logs nothing.
    Helpers::GoInfo(static_cast<GameObject*>(nullptr));
    EXPECT_TRUE(logs.empty());

    auto* box = button->AddComponent<BoxCollider2D>();
    std::string info = Helpers::GoInfo(box);
    EXPECT_EQ(info.rfind("[BoxCollider2D.GoInfo(): \"Button\"]\nCanvas/Panel/Button\n// Path:\n", 0), 0u)
        << info;
}

TEST_F(FScene, PlacementHelpers) {
    GameObject* parent = scene->CreateGameObject("row");
    GameObject* a = scene->CreateGameObject("a", parent->transform);
    GameObject* b = scene->CreateGameObject("b", parent->transform);
    GameObject* c = scene->CreateGameObject("c", parent->transform);
    a->transform->SetPosition({0, 0, 0});
    c->transform->SetPosition({10, 4, 0});
    // Being in the middle takes a sibling on both sides, which here only b has.
    EXPECT_FALSE(Helpers::IsInMiddle(a->transform));
    EXPECT_TRUE(Helpers::IsInMiddle(b->transform));
    EXPECT_FALSE(Helpers::IsInMiddle(c->transform));
    EXPECT_FALSE(Helpers::IsInMiddle(parent->transform));
    // The point lies the given fraction of the way from the previous sibling to the next: a
    // quarter of the way from (0, 0) to (10, 4) is (2.5, 1).
    Helpers::SetMiddlePosition(b->transform, 0.25f);
    EXPECT_NEAR(b->transform->position().x, 2.5f, 1e-5);
    EXPECT_NEAR(b->transform->position().y, 1.f, 1e-5);
    Helpers::SetMiddlePosition(c->transform, 0.5f);  // no next sibling: unchanged
    EXPECT_NEAR(c->transform->position().x, 10, 1e-5);

    a->transform->localScale = {-2, 0.5f, 3};
    // Each axis gets size 1 but keeps its sign, so the mirrored x becomes -1 rather than 1.
    Helpers::OneScale(a->transform);
    EXPECT_EQ(a->transform->localScale, (Vector3{-1, 1, 1}));
    Helpers::FlipX(a->transform, true);
    EXPECT_EQ(a->transform->localScale.x, 1);
    // SetX returns the transform, which lets the calls be nested. The other coordinates stay as
    // they were.
    Helpers::SetY(Helpers::SetX(a->transform, 3), 4);
    EXPECT_EQ(a->transform->position(), (Vector3{3, 4, 0}));
    // The null entry is skipped, and b behind it shows that the loop carries on.
    Helpers::ConditionSetActive(false, std::vector<GameObject*>{a, nullptr, b});
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(FScene, RandomPointsStayInsideTheirShapes) {
    Random::InitState(3);
    GameObject* g = scene->CreateGameObject("area");
    g->transform->SetPosition({2, 3, 0});
    // The uneven scale makes the expected areas differ per axis. The box spans 4 * 1 = 4 in height
    // around y = 3, so 1 to 5, while the circle takes the larger of the two scales for its radius.
    g->transform->localScale = {2, 1, 1};
    auto* box = g->AddComponent<BoxCollider2D>();
    box->size = {1, 4};
    box->offset = {0.5f, 0};
    auto* circle = g->AddComponent<CircleCollider2D>();
    circle->radius = 1;
    for (int i = 0; i < 200; ++i) {
        Vector2 p = Helpers::GetRandomPosition(box);
        EXPECT_GE(p.x, 2.f);  // centre 2 + 0.5 * 2 = 3, half width 1
        EXPECT_LE(p.x, 4.f);
        EXPECT_GE(p.y, 1.f);
        EXPECT_LE(p.y, 5.f);
        Vector2 q = Helpers::GetRandomPosition(circle);
        EXPECT_LE(Vector2::Distance(q, {2, 3}), 2.f + 1e-4f);  // radius 1 x max scale 2
    }
    logs.clear();
    // An empty list yields the zero vector and the log line of RandomElement, not a crash.
    EXPECT_EQ(Helpers::GetRandomPosition(std::vector<BoxCollider2D*>{}), (Vector2{}));
    EXPECT_TRUE(Logged("RandomElement: empty list"));
    logs.clear();
    // The chance is a fraction from 0 to 1. A larger one always succeeds but is logged.
    EXPECT_TRUE(Helpers::Rand(1.5f));
    EXPECT_TRUE(Logged("_percent > 1"));
}
