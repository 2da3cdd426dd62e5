/*
 * Checks how a font file is picked from a list of candidates, how opened fonts are cached, and
 * which files the game's faces resolve to. The candidate lists are shared by the whole process, so
 * the fixture resets them after each test, and it captures the log to see which files were
 * reported.
 */
#include "platform/render/Fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/Log.h"

namespace {
namespace fs = std::filesystem;

class FontsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from sharing the file.
        broken = fs::temp_directory_path() / ("flakstorm-broken-font-" + std::to_string(::getpid()) + ".ttf");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test opens it.
        std::ofstream(broken) << "not a font";
        Log::SetSink([this](std::string_view l) { logs.emplace_back(l); });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Fonts::ResetCandidates();
        fs::remove(broken);
    }
    bool Logged(std::string_view what) const {
        for (auto& l : logs)
            if (l.find(what) != std::string::npos) return true;
        return false;
    }
    fs::path broken;
    std::vector<std::string> logs;
};

TEST_F(FontsTest, MissingAndBrokenFilesAreLoggedAndTheNextCandidateServes) {
    Fonts::SetCandidates(FontFace::Display, {"/no/such/folder/Missing.otf", broken.string()});
    const std::string& path = Fonts::PathOf(FontFace::Display);
    ASSERT_FALSE(path.empty());
    // Neither listed file can serve, so the path must come from beyond the list that was set.
    EXPECT_NE(path, broken.string());
    EXPECT_TRUE(Logged("Missing.otf"));
    EXPECT_TRUE(Logged(broken.filename().string()));
    EXPECT_NE(Fonts::Get(FontFace::Display, 24), nullptr);
}

TEST_F(FontsTest, FontsAreCachedBySizeAndOutline) {
    TTF_Font* a = Fonts::Get(FontFace::Body, 20);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Fonts::Get(FontFace::Body, 20), a);
    EXPECT_NE(Fonts::Get(FontFace::Body, 21), a);
    // The outline is part of the cache key: same face and size, but another font.
    EXPECT_NE(Fonts::Get(FontFace::Body, 20, 2), a);
}

TEST_F(FontsTest, TheGamesFacesAreFoundOnThisMachine) {
    const std::string display = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
    if (!fs::exists(display)) GTEST_SKIP() << "League Spartan is not installed";
    EXPECT_EQ(Fonts::PathOf(FontFace::Display), display);
    EXPECT_FALSE(Fonts::PathOf(FontFace::Body).empty());
}
}  // namespace
