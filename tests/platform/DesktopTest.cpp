/*
 * Checks where the game keeps its data on a desktop, how a remembered window is brought back onto
 * the displays present, and how many threads the software rasteriser gets. The folder tests build
 * real files in a scratch directory and steer the lookup through environment variables. The window
 * tests store a placement and read it back, or fit hand-made ones to lists of display rectangles,
 * so no real display is needed. Environment variables and the log sink belong to the whole
 * process, so tests that change them also set them back.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/WindowPlacement.h"
#include "platform/XdgDirs.h"

namespace fs = std::filesystem;

namespace {
// Runs with HOME and XDG_DATA_HOME pointing into a scratch folder, restoring them afterwards.
class Xdg : public ::testing::Test {
protected:
    // A folder left by an earlier process with the same id is cleared first. Both variables are
    // saved before either is changed, and XDG_DATA_HOME starts unset so that a test sees the
    // default under HOME.
    void SetUp() override {
        root = fs::temp_directory_path() / ("flakstorm-xdg-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "home");
        Save("HOME", home);
        Save("XDG_DATA_HOME", xdg);
        setenv("HOME", (root / "home").c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    }
    void TearDown() override {
        Restore("HOME", home);
        Restore("XDG_DATA_HOME", xdg);
        fs::remove_all(root);
    }
    // The flag tells an unset variable from one set to empty text, which Restore must treat
    // differently. The value is copied, since the pointer from getenv may go stale at the next
    // setenv.
    static void Save(const char* name, std::pair<bool, std::string>& slot) {
        const char* v = std::getenv(name);
        slot = {v != nullptr, v ? v : ""};
    }
    static void Restore(const char* name, const std::pair<bool, std::string>& slot) {
        if (slot.first)
            setenv(name, slot.second.c_str(), 1);
        else
            unsetenv(name);
    }
    fs::path root;
    std::pair<bool, std::string> home, xdg;
};
}  // namespace

TEST_F(Xdg, TheDataFolderFollowsXdgDataHomeAndCopiesAnOlderLayoutIn) {
    EXPECT_EQ(XdgDirs::DataHome(), (root / "home" / ".local" / "share").string());
    // The XDG rules want an absolute path here; a relative one counts as unset, so the answer
    // stays under HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(XdgDirs::DataHome(), (root / "home" / ".local" / "share").string());

    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    // The older layout is two nested capitalised folders, the new one a single lower-case folder
    // beside them.
    fs::create_directories(root / "xdg" / "Flakstorm" / "Flakstorm");
    std::ofstream(root / "xdg" / "Flakstorm" / "Flakstorm" / "progress.json") << "{\"unlockedLevelId\": 3}";
    std::string folder = XdgDirs::AppDataFolder("flakstorm");
    EXPECT_EQ(folder, (root / "xdg" / "flakstorm").string());
    EXPECT_TRUE(fs::exists(root / "xdg" / "flakstorm" / "progress.json"));
    EXPECT_TRUE(fs::exists(root / "xdg" / "Flakstorm" / "Flakstorm" / "progress.json"));  // copied, not moved
    // Only the owner may enter the folder. The mask drops the set-id and sticky bits, leaving just
    // the nine access bits to compare.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

// Only plain files of the older layout's own are copied: a pipe there can't stall the start and a hard
// link can't carry another file's content into the new folder.
TEST_F(Xdg, AnOlderLayoutsPipesAndLinksAreNotCopied) {
    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    const fs::path old = root / "xdg" / "Flakstorm" / "Flakstorm";
    fs::create_directories(old);
    std::ofstream(old / "progress.json") << "{\"unlockedLevelId\": 3}";
    std::ofstream(root / "secret") << "precious";
    // A hard link is itself a regular file, so its type alone doesn't give it away, unlike the
    // symbolic link and the pipe below.
    fs::create_hard_link(root / "secret", old / "config.json");
    fs::create_symlink(root / "secret", old / "leaderboard.json");
    ASSERT_EQ(mkfifo((old / "prefs.json").c_str(), 0644), 0);
    std::vector<std::string> logs;
    Log::SetSink([&](std::string_view l) { logs.emplace_back(l); });
    std::string folder = XdgDirs::AppDataFolder("flakstorm");
    // The sink refers to the local list of lines, so it is taken off before that list goes out of
    // scope.
    Log::SetSink(nullptr);
    EXPECT_TRUE(fs::exists(fs::path(folder) / "progress.json"));
    for (const char* name : {"config.json", "leaderboard.json", "prefs.json"}) {
        // symlink_status looks at the name itself without following it, so a copied link would be
        // found even if its target were gone.
        EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(folder) / name))) << name;
        bool logged = false;
        for (const std::string& l : logs)
            logged = logged || l.find((old / name).string()) != std::string::npos;
        EXPECT_TRUE(logged) << name;
    }
}

TEST(WindowPlacementTest, AStoredPlacementIsClampedAndOnlyUsedWhereItCanBeGrabbed) {
    Storage::SetDataFolder(
        (fs::temp_directory_path() / ("flakstorm-window-" + std::to_string(getpid()))).string());
    // Drops the values held in memory, so the next reads come from the new, still empty folder.
    // The reload after Save likewise makes the placement come back from storage.
    PlayerPrefs::Reload();
    EXPECT_FALSE(WindowPlacement::Load().valid);
    WindowPlacement p;
    p.x = 100;
    p.y = 50;
    p.width = 99999;
    p.height = 20;
    p.fullscreen = true;
    p.Save();
    PlayerPrefs::Reload();
    WindowPlacement back = WindowPlacement::Load();
    EXPECT_TRUE(back.valid);
    EXPECT_EQ(back.width, WindowPlacement::kMaxSide);
    EXPECT_EQ(back.height, WindowPlacement::kMinHeight);
    EXPECT_TRUE(back.fullscreen);

    std::vector<SDL_Rect> displays{{0, 0, 1920, 1080}};
    // Back to an ordinary width, as the stored one came back clamped to the largest side. The
    // window now spans x 100 to 640 on a display 1920 wide.
    back.width = 540;
    EXPECT_TRUE(back.VisibleOn(displays));
    back.x = 5000;  // a monitor that is gone
    EXPECT_FALSE(back.VisibleOn(displays));
    back.x = 100;
    // Here x is fine, but the window's top edge lies 500 pixels above the display, out of the
    // pointer's reach.
    back.y = -500;
    EXPECT_FALSE(back.VisibleOn(displays));
    back.x = INT_MAX - 10;  // the grip's far end lies beyond the int range
    back.y = INT_MAX - 10;
    EXPECT_FALSE(back.VisibleOn(displays));
    fs::remove_all(Storage::DataFolder());
}

// A stored placement is outside input: its size and place are brought into the usable area of the
// display it is on (the first display's when it is on none), in arithmetic that can't overflow.
TEST(WindowPlacementTest, AStoredPlacementIsFittedIntoTheUsableAreaOfADisplay) {
    // The displays stand side by side, the second starting at x = 1920 where the first ends. They
    // differ in height, so a result shows which one was used.
    const std::vector<SDL_Rect> usable{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    // A window too big for its display is shrunk, then moved just far enough to fit: 540 wide at x
    // = 1500 would end at 2040, so x becomes 1920 - 540 = 1380, and y becomes 1040 - 960 = 80. In
    // the wrapping case the window's middle is INT_MAX - 100 + 8192, which in 32 bits would wrap
    // to INT_MIN + 8091, inside the far display, and pass for placed. An area 300 high wins over
    // the smallest window height, and with no display the size stays.
    struct Case {
        const char* what;
        int x, y, width, height;
        std::vector<SDL_Rect> areas;
        bool placed;  // the stored place is kept (else the window is centred)
        int fx, fy, fw, fh;
    } cases[] = {
        {"fits as it is", 100, 50, 540, 960, usable, true, 100, 50, 540, 960},
        {"the largest stored size", 100, 50, 16384, 16384, usable, true, 0, 0, 1920, 1040},
        {"hangs over the right and bottom edges", 1500, 300, 540, 960, usable, true, 1380, 80, 540, 960},
        {"on the second display, too tall for it", 2000, 100, 600, 1200, usable, true, 2000, 0, 600, 1024},
        {"above the top edge", 100, -30, 540, 960, usable, true, 100, 0, 540, 960},
        {"on no display", 5000, 50, 540, 960, usable, false, 5000, 50, 540, 960},
        {"near the largest place", INT_MAX - 10, INT_MAX - 10, 540, 960, usable, false, INT_MAX - 10,
         INT_MAX - 10, 540, 960},
        {"near the largest place, wrapping round onto a far display",
         INT_MAX - 100,
         0,
         16384,
         960,
         {{INT_MIN + 8000, 0, 1920, 1080}},
         false,
         INT_MAX - 100,
         0,
         1920,
         960},
        {"at the lowest place", INT_MIN, INT_MIN, 16384, 16384, usable, false, INT_MIN, INT_MIN, 1920, 1040},
        {"a display smaller than the smallest window",
         0,
         0,
         540,
         960,
         {{0, 0, 800, 300}},
         true,
         0,
         0,
         540,
         300},
        {"no display known", 100, 50, 16384, 16384, {}, false, 100, 50, 16384, 16384},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowPlacement p;
        p.valid = true;
        p.x = c.x;
        p.y = c.y;
        p.width = c.width;
        p.height = c.height;
        // FitInto changes the placement itself; its answer only says whether the stored place
        // still counts.
        EXPECT_EQ(p.FitInto(c.areas), c.placed);
        EXPECT_EQ(p.width, c.fw);
        EXPECT_EQ(p.height, c.fh);
        // The size is fitted in either case, but x and y mean something only when the place is
        // kept, so a centred window's are not compared.
        if (c.placed) {
            EXPECT_EQ(p.x, c.fx);
            EXPECT_EQ(p.y, c.fy);
        }
    }
}

// The software rasteriser gets a thread per slice of the window's pixels, at least 2 and at most 16, and
// a thread count the user set is left as it is.
TEST(SoftwareRasterThreadsTest, FollowTheWindowsPixelsAndKeepTheUsersChoice) {
    struct Case {
        int w, h, threads;
    };
    // 540 x 944 is 509,760 pixels and gives 4. The last two big sizes both give 16 although one
    // has four times the pixels, which shows the upper limit; an empty window still gets the lower
    // one.
    const Case cases[] = {{540, 944, 4},    {540, 960, 4},    {180, 320, 2},
                          {1080, 1920, 16}, {3840, 2160, 16}, {0, 0, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(Application::SoftwareRasterThreads(c.w, c.h), c.threads) << c.w << " x " << c.h;

    const char* before = std::getenv("LP_NUM_THREADS");
    // Copied now because the changes below may invalidate the pointer; afterwards it only tells
    // whether the variable was set at all.
    const std::string saved = before ? before : "";
    unsetenv("LP_NUM_THREADS");
    Application::ChooseSoftwareRasterThreads(540, 944);
    ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "4");
    setenv("LP_NUM_THREADS", "7", 1);
    // This size would give 16 by itself, so a 7 that stays can only be the value set beforehand.
    Application::ChooseSoftwareRasterThreads(1080, 1920);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
    if (before)
        setenv("LP_NUM_THREADS", saved.c_str(), 1);
    else
        unsetenv("LP_NUM_THREADS");
}
