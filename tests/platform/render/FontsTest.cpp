/*
 * Checks how a font face is resolved to a file and opened: candidates are tried, unusable ones are
 * logged, a fallback steps in, and opened fonts are cached. The fixture collects log lines in a
 * vector, so a test can check what was reported as well as which path was chosen. The log sink,
 * the candidate lists and the asset root outlive a single test, so whatever changes them has to
 * put them back.
 */
#include "platform/render/Fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace {
namespace fs = std::filesystem;

class FontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running side by side from writing or
        // removing each other's file.
        broken = fs::temp_directory_path() / ("flakstorm-broken-font-" + std::to_string(::getpid()) + ".ttf");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // font is looked up.
        std::ofstream(broken) << "not a font";
        // The sink holds a pointer to this fixture, so TearDown has to take it off before the
        // fixture is destroyed.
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
    // Neither listed file can be opened as a font, so a path that is not empty has to come from
    // beyond the list.
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path, broken.string());
    EXPECT_TRUE(Logged("Missing.otf"));
    EXPECT_TRUE(Logged(broken.filename().string()));
    EXPECT_NE(Fonts::Get(FontFace::Display, 24), nullptr);
}

TEST_F(FontsTest, FontsAreCachedBySizeAndOutline) {
    TTF_Font* a = Fonts::Get(FontFace::Body, 20);
    ASSERT_NE(a, nullptr);
    // The same pointer means the cached font was served; another size or outline has to give a
    // font of its own.
    EXPECT_EQ(Fonts::Get(FontFace::Body, 20), a);
    EXPECT_NE(Fonts::Get(FontFace::Body, 21), a);
    EXPECT_NE(Fonts::Get(FontFace::Body, 20, 2), a);
}

// The faces come from the game's own asset folder, whatever fonts the system has.
TEST_F(FontsTest, TheGamesFacesComeFromTheAssetFolder) {
    const std::string root = Assets::Root();
    EXPECT_EQ(Fonts::PathOf(FontFace::Display), root + "/fonts/league-spartan/LeagueSpartan-Bold.otf");
    EXPECT_EQ(Fonts::PathOf(FontFace::Body), root + "/fonts/quicksand/Quicksand-Bold.ttf");
    EXPECT_EQ(Fonts::FallbackFile(), root + "/fonts/dejavu/DejaVuSans.ttf");
    EXPECT_NE(Fonts::Get(FontFace::Display, 24), nullptr);
    EXPECT_NE(Fonts::Get(FontFace::Body, 24), nullptr);
    // Each shipped family keeps its licence beside it.
    for (const char* family : {"league-spartan", "quicksand", "dejavu"})
        EXPECT_TRUE(fs::is_regular_file(fs::path(root) / "fonts" / family / "copyright")) << family;
}

// An asset folder that lost its fonts: each missing file is logged, the faces fall back to what is left,
// and with nothing left the game runs on without text.
TEST_F(FontsTest, MissingShippedFontsAreLoggedAndFallBack) {
    const std::string saved = Assets::Root();
    const fs::path root = fs::temp_directory_path() / ("flakstorm-fonts-" + std::to_string(::getpid()));
    fs::create_directories(root / "fonts" / "dejavu");
    // DejaVu is the one font copied, so both faces miss their own file and have to meet at the
    // same fallback.
    fs::copy_file(fs::path(saved) / "fonts/dejavu/DejaVuSans.ttf", root / "fonts/dejavu/DejaVuSans.ttf");
    Assets::SetRoot(root.string());
    Fonts::ResetCandidates();
    const std::string dejavu = (root / "fonts/dejavu/DejaVuSans.ttf").string();
    EXPECT_EQ(Fonts::PathOf(FontFace::Display), dejavu);
    EXPECT_EQ(Fonts::PathOf(FontFace::Body), dejavu);
    EXPECT_TRUE(Logged("LeagueSpartan-Bold.otf"));
    EXPECT_TRUE(Logged("Quicksand-Bold.ttf"));
    EXPECT_NE(Fonts::Get(FontFace::Display, 24), nullptr);

    fs::remove(root / "fonts/dejavu/DejaVuSans.ttf");
    // Resetting again makes the faces look for their files anew, now that the last one is gone.
    Fonts::ResetCandidates();
    EXPECT_EQ(Fonts::PathOf(FontFace::Display), "");
    EXPECT_EQ(Fonts::Get(FontFace::Body, 24), nullptr);
    EXPECT_TRUE(Logged("no usable font for the display face"));

    // TearDown does not restore the root. The checks above are EXPECT, not ASSERT, so a failed one
    // still lets the test reach this line.
    Assets::SetRoot(saved);
    fs::remove_all(root);
}
}  // namespace
