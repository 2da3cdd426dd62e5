/*
 * Checks saving and loading at each level, from the JSON text of a record up to files and integer
 * preferences. Every test runs on a fixture that gives it an empty data folder, freshly loaded
 * preferences and a captured log. A test saves through one interface and judges the result from
 * another side: the file on disk, a fresh load or the log lines. Storage keeps state between
 * calls, such as a hold on saves or a pending simulated crash, so each test that starts one also
 * ends it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <functional>

#include <filesystem>
#include <string>
#include <vector>

#include "core/MyBehaviour.h"
#include "data/JsonStore.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/StoreFixture.h"

using namespace storetest;

TEST_F(Store, WritesMembersInDeclarationOrderIndented) {
    Record r;
    r.unlockedLevelId = 3;
    r.kind = Kind::C;
    std::string text = JsonRecord::Write(r);
    // The search for `kind` includes its value, so one position shows both that Kind::C is written
    // as 2 and where it stands among the members.
    size_t a = text.find("\"unlockedLevelId\""), b = text.find("\"skills\""), c = text.find("\"flag\""),
           d = text.find("\"kind\": 2"), e = text.find("\"inner\"");
    ASSERT_NE(d, std::string::npos);  // enumerations as integers
    EXPECT_TRUE(a < b && b < c && c < d && d < e);
    EXPECT_NE(text.find("\n    \"unlockedLevelId\": 3"), std::string::npos);
}

TEST_F(Store, ReadKeepsDefaultsIgnoresUnknownAndWrongTypes) {
    Record r;
    // One text mixes the cases: an unknown member, a string where a bool belongs, a nested record
    // with one of its two members, and a list whose second element is no object. Read still
    // returns true, because each mismatch costs only the value it concerns.
    ASSERT_TRUE(JsonRecord::Read(R"({"unlockedLevelId": 4, "extra": [1,2], "flag": "yes",
                                     "inner": {"speed": 3}, "list": [{"label": "q"}, 5]})",
                                 r));
    EXPECT_EQ(r.unlockedLevelId, 4);
    EXPECT_EQ(r.skills, std::vector<int>(6, 0));  // missing: constructor's six zeros
    EXPECT_TRUE(r.flag);                          // wrong type: ignored
    EXPECT_FLOAT_EQ(r.inner.speed, 3);
    EXPECT_EQ(r.inner.label, "x");
    ASSERT_EQ(r.list.size(), 2u);
    EXPECT_EQ(r.list[0].label, "q");
    // The 5 can't fill an Inner, yet it keeps its place in the list as a default one, which is why
    // the size is 2.
    EXPECT_EQ(r.list[1], Inner{});
    EXPECT_FALSE(logs.empty());
    Record untouched;
    // Text that doesn't parse at all makes Read return false and leaves the target as it was.
    EXPECT_FALSE(JsonRecord::Read("{not json", untouched));
    EXPECT_EQ(untouched, Record{});
}

TEST_F(Store, SaveThenLoadGivesAnEqualRecord) {
    Record r;
    // These four members differ from their defaults, so one lost on the way would come back as its
    // default and break the equality. The label also takes non-ASCII text through the file.
    r.unlockedLevelId = 7;
    r.skills = {1, 2, 3, 0, 0, 5};
    r.flag = false;
    r.list = {Inner{2.5f, "éư Việt"}};
    JsonStore::SaveJson("record.json", r);
    auto back = JsonStore::LoadJson<Record>("record.json");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, r);
}

TEST_F(Store, MissingFileGivesDefaultAndCreatesNothing) {
    EXPECT_FALSE(JsonStore::LoadJson<Record>("none.json").has_value());
    // LoadJson reports a missing file as an empty optional, LoadOrNewJson hides it behind a
    // default record. Neither may write that default to disk.
    EXPECT_EQ(JsonStore::LoadOrNewJson<Record>("none.json"), Record{});
    EXPECT_FALSE(std::filesystem::exists(dir / "none.json"));
}

TEST_F(Store, CorruptFileGivesDefaultsAndIsKept) {
    std::string path = JsonStore::FilePathOf("progress.json");
    ASSERT_TRUE(Storage::WriteFile(path, "{\"unlockedLevelId\": 3,,,"));
    EXPECT_EQ(JsonStore::LoadOrNewJson<Record>("progress.json"), Record{});
    // The bad file has moved aside and its own name is free, so a later save of the defaults can't
    // overwrite what it held.
    EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(logs.empty());
}

TEST_F(Store, WriteInterruptedBeforeRenameKeepsOldFile) {
    std::string path = JsonStore::FilePathOf("progress.json");
    ASSERT_TRUE(Storage::WriteFile(path, "old"));
    // Makes the next write fail just before its rename. The rename is the step that replaces the
    // file, so until then the old content must stay readable.
    Storage::SimulateCrashBeforeRenameOnce();
    EXPECT_FALSE(Storage::WriteFile(path, "new"));
    std::string text;
    ASSERT_TRUE(Storage::ReadFile(path, text));
    EXPECT_EQ(text, "old");
}

namespace {
// A failed read gives a marker instead of an empty string, so a missing file can't pass for an
// empty one when a test expects "".
std::string Contents(const std::string& path) {
    std::string text;
    return Storage::ReadFile(path, text) ? text : std::string("(unreadable)");
}
}  // namespace

// A save of what the file holds already leaves the file alone (no new copy renamed over it); any change,
// longer or shorter, replaces it.
TEST_F(Store, SavesWriteOnlyWhatChanged) {
    const std::string path = JsonStore::FilePathOf("prefs.json");
    // A new copy exists beside the old file until it is renamed over it, so the two have different
    // inode numbers. An equal number before and after a save therefore means that the file was
    // left alone. Zero stands for no file.
    auto inode = [&] {
        struct stat st {};
        return lstat(path.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    Storage::Save(path, "{\"openApp\": 1}");
    const ino_t first = inode();
    ASSERT_NE(first, ino_t(0));
    Storage::Save(path, "{\"openApp\": 1}");
    EXPECT_EQ(inode(), first);
    Storage::Save(path, "{\"openApp\": 2}");
    EXPECT_NE(inode(), first);
    // Each text either extends the one before it or is a beginning of it, so a comparison that
    // stopped at the shorter length would miss the change. The last one empties the file.
    for (const char* next : {"{\"openApp\": 2}  ", "{\"open", ""}) {
        Storage::Save(path, next);
        EXPECT_EQ(Contents(path), next);
    }
}

// While saves are held (a start before its first frame) nothing is written; letting go writes each file
// once with its last content, and later saves are written at once again.
TEST_F(Store, HeldSavesAreWrittenOnceEachWhenLetGo) {
    const std::string prefs = JsonStore::FilePathOf("prefs.json");
    Storage::HoldSaves();
    // Both settings live in prefs.json, so two held saves of one file have to end up as a single
    // write with both keys.
    PlayerPrefs::SetInt("openApp", 1);
    PlayerPrefs::SetInt("openCount", 1);
    Record r;
    r.unlockedLevelId = 2;
    JsonStore::SaveJson("temp.json", r);
    EXPECT_FALSE(std::filesystem::exists(prefs));
    EXPECT_FALSE(std::filesystem::exists(dir / "temp.json"));
    Storage::LetGoSaves();
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.json", "temp.json"}));  // no temporaries left
    // Reload makes the checks below depend on the file and not on values still in memory.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("openApp"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("openCount"), 1);
    EXPECT_EQ(JsonStore::LoadOrNewJson<Record>("temp.json"), r);
    PlayerPrefs::SetInt("openApp", 2);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("openApp"), 2);
}

// Whatever reads or checks a file with a save held back sees the saved content.
TEST_F(Store, AHeldSaveIsWhatAReadSees) {
    const std::string path = JsonStore::FilePathOf("config.json");
    std::string text, error;
    const std::vector<std::function<bool()>> reads = {
        [&] { return Storage::ReadFile(path, text) && text == "held"; },
        [&] {
            return Storage::ReadFileUpTo(path, text, 100, error) == Storage::ReadResult::Ok && text == "held";
        },
        [&] { return Storage::ExistsFile(path); },
    };
    for (size_t i = 0; i < reads.size(); ++i) {
        // The round before wrote the file when it let go. With that copy removed, only the held
        // save can answer the read.
        std::filesystem::remove(path);
        Storage::HoldSaves();
        Storage::Save(path, "held");
        EXPECT_TRUE(reads[i]()) << "read " << i;
        Storage::LetGoSaves();
        // Reading a held save must not use it up: it still reaches the disk on letting go.
        EXPECT_EQ(Contents(path), "held");
    }
}

TEST_F(Store, UnwritableFolderLogsOnceAndSavesNothing) {
    std::filesystem::create_directories(dir);
    std::string blocker = (dir / "file").string();
    ASSERT_TRUE(Storage::WriteFile(blocker, "x"));
    // Drops earlier lines, so the count below covers just the failed folder and the two saves
    // after it, which share one line.
    logs.clear();
    EXPECT_FALSE(Storage::SetDataFolder(blocker + "/sub"));  // a file stands where the folder should be
    Record r;
    JsonStore::SaveJson("a.json", r);
    JsonStore::SaveJson("b.json", r);
    EXPECT_EQ(logs.size(), 1u);
    EXPECT_FALSE(JsonStore::LoadJson<Record>("a.json").has_value());
}

TEST_F(Store, StoredIntegerSettingsPersist) {
    EXPECT_EQ(PlayerPrefs::GetInt("openCount", 5), 5);
    PlayerPrefs::SetInt("openCount", 2);
    PlayerPrefs::SetInt("GPSignInSilence", 1);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("openCount"), 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("GPSignInSilence"));
    PlayerPrefs::DeleteKey("openCount");
    // The deletion has to reach the file as well, or this reload would bring the key back.
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("openCount"));
}
