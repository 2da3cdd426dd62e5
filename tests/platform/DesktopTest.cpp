/*
 * Checks where the game's data folder is placed under the XDG rules, and how a stored window
 * position is limited and judged against the displays. Both parts work in scratch folders named by
 * process id. The first changes environment variables, which the fixture puts back; the second
 * passes its values through PlayerPrefs, with a Reload before each Load.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/WindowPlacement.h"
#include "platform/XdgDirs.h"

namespace fs = std::filesystem;

namespace {
// Runs with HOME and XDG_DATA_HOME pointing into a scratch folder, restoring them afterwards.
class Xdg : public ::testing::Test {
protected:
    // Leftovers of an earlier run with the same process id are cleared first. Both variables are
    // saved before either is changed, and XDG_DATA_HOME starts out unset so that the fallback
    // under HOME is tested first.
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
    // The flag tells an unset variable from an empty one. The value is copied, as a later setenv
    // may invalidate the pointer from getenv.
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

// A relative XDG_DATA_HOME is treated as if unset, so the answer stays under HOME.
TEST_F(Xdg, TheDataFolderFollowsXdgDataHomeAndCopiesAnOlderLayoutIn) {
    EXPECT_EQ(XdgDirs::DataHome(), (root / "home" / ".local" / "share").string());
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(XdgDirs::DataHome(), (root / "home" / ".local" / "share").string());

    setenv("XDG_DATA_HOME", (root / "xdg").c_str(), 1);
    // The older nested folder must exist before AppDataFolder is called, since that call does the
    // copying.
    fs::create_directories(root / "xdg" / "Flakstorm" / "Flakstorm");
    std::ofstream(root / "xdg" / "Flakstorm" / "Flakstorm" / "progress.json") << "{\"unlockedLevelId\": 3}";
    std::string folder = XdgDirs::AppDataFolder("flakstorm");
    EXPECT_EQ(folder, (root / "xdg" / "flakstorm").string());
    EXPECT_TRUE(fs::exists(root / "xdg" / "flakstorm" / "progress.json"));
    EXPECT_TRUE(fs::exists(root / "xdg" / "Flakstorm" / "Flakstorm" / "progress.json"));  // copied, not moved
    // Only the owner has access: nothing for the group or others.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
}

// The width of 99999 and height of 20 lie outside the limits on purpose and come back as the
// largest side and the smallest height.
TEST(WindowPlacementTest, AStoredPlacementIsClampedAndOnlyUsedWhereItCanBeGrabbed) {
    Storage::SetDataFolder((fs::temp_directory_path() / ("flakstorm-window-" + std::to_string(getpid()))).string());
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
    // An ordinary width, so that the position alone decides the checks below: x = 5000 is past the
    // right edge at 1920, and y = -500 puts the window's top above the display.
    back.width = 540;
    EXPECT_TRUE(back.VisibleOn(displays));
    back.x = 5000;  // a monitor that is gone
    EXPECT_FALSE(back.VisibleOn(displays));
    back.x = 100;
    back.y = -500;
    EXPECT_FALSE(back.VisibleOn(displays));
    fs::remove_all(Storage::DataFolder());
}
