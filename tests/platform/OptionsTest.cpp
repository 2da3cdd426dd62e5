/*
 * Feeds command lines to ParseOptions and checks which are refused and what the accepted ones
 * store. Each case goes through Parse, which builds an argv from strings, into an Options object
 * that starts from its defaults. Refusal must come with a message in error, which the accepting
 * cases print if they fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Options.h"

namespace {
// Takes the arguments by value because argv needs writable characters. The program name goes in
// first, as inserting it after the pointers were collected could move the strings and leave argv
// dangling.
bool Parse(std::vector<std::string> args, Options& o, std::string& error) {
    args.insert(args.begin(), "flakstorm");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return ParseOptions(int(argv.size()), argv.data(), o, error);
}
}  // namespace

TEST(Options, RejectsBadOptionsAndValues) {
    // Besides missing and malformed values, the table holds options that need a partner, such as
    // --at without a screenshot or --missions without --autoplay, and options that clash with
    // --replay. The --fps rows sit just outside the limits: 9 and 1001 are refused, as is a
    // fraction.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--frames", "5x"},
        {"--seed", "-3"},
        {"--data-dir", ""},
        {"--scene"},
        {"--at", "5"},
        {"--screenshot"},
        {"--missions", "2"},
        {"--autoplay", "--missions", "0"},
        {"-x"},
        {"--no-draw"},
        {"--bench", "--headless", "--no-draw"},
        {"--reaction", "0.25"},
        {"--autoplay", "--reaction", "-1"},
        {"--autoplay", "--reaction", "fast"},
        {"--reaction", "0"},
        {"--profile", "novice"},
        {"--autoplay", "--profile"},
        {"--autoplay", "--profile", ""},
        {"--fps"},
        {"--fps", "0"},
        {"--fps", "9"},
        {"--fps", "1001"},
        {"--fps", "60.5"},
        {"--record"},
        {"--replay", ""},
        {"--replay", "r", "--autoplay"},
        {"--replay", "r", "--seed", "3"},
        {"--replay", "r", "--record", "s"},
        {"--replay", "r", "--data-dir", "/tmp/x"},
    };
    for (const auto& args : bad) {
        Options o;
        std::string error;
        // Names the first two arguments only, so several --replay rows share one label.
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_FALSE(Parse(args, o, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Options, ReadsEveryOption) {
    Options o;
    std::string error;
    // --at applies to the screenshot before it: a.png gets frame 30, and b.png follows with no
    // --at of its own.
    ASSERT_TRUE(Parse(
        {"--headless", "--frames", "120", "--seed", "42", "--data-dir", "/tmp/x", "--scene", "gallery",
         "--screenshot", "a.png", "--at", "30", "--screenshot", "b.png", "--script", "s.txt", "--no-draw"},
        o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.scene, "gallery");
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].frame, 30);
    EXPECT_EQ(o.screenshots[1].file, "b.png");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_TRUE(o.noDraw);
}

TEST(Options, FrameRateRecordAndReplay) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--autoplay", "--headless", "--fps", "144", "--record", "run.rpl"}, o, error))
        << error;
    EXPECT_EQ(o.fps, 144);
    EXPECT_EQ(o.recordFile, "run.rpl");
    Options r;
    // A replay still accepts a frame rate and the headless switches, unlike the seed and data
    // directory refused above.
    ASSERT_TRUE(Parse({"--replay", "run.rpl", "--headless", "--no-draw", "--fps", "30"}, r, error)) << error;
    EXPECT_EQ(r.replayFile, "run.rpl");
    EXPECT_EQ(r.fps, 30);
}

TEST(Options, BenchIsAFixedHeadlessBotRun) {
    Options o;
    std::string error;
    // The single switch has to fill in all of the settings checked below.
    ASSERT_TRUE(Parse({"--bench"}, o, error)) << error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.seed, 1u);
    // Mission 1 from a first start (tutorial skipped, briefing, boss, results) within the frame cap, and
    // the run ends with that mission.
    EXPECT_EQ(o.missions, 1);
    EXPECT_GE(o.frames, 9000);

    Options a;
    ASSERT_TRUE(Parse({"--autoplay", "--missions", "3", "--windowed", "--reaction", "0.25"}, a, error))
        << error;
    EXPECT_FLOAT_EQ(a.reaction, 0.25f);
    // Tells a reaction given on the command line from a default, which the number alone could not
    // do; with --profile it stays false.
    EXPECT_TRUE(a.reactionGiven);
    EXPECT_TRUE(a.profile.empty());
    EXPECT_TRUE(a.autoplay);
    EXPECT_FALSE(a.headless);
    EXPECT_EQ(a.missions, 3);
    EXPECT_EQ(a.fullscreen, 0);

    Options p;
    ASSERT_TRUE(Parse({"--autoplay", "--profile", "skilled"}, p, error)) << error;
    EXPECT_EQ(p.profile, "skilled");
    EXPECT_FALSE(p.reactionGiven);
}
