#include <gtest/gtest.h>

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
    size_t a = text.find("\"unlockedLevelId\""), b = text.find("\"skills\""), c = text.find("\"flag\""),
           d = text.find("\"kind\": 2"), e = text.find("\"inner\"");
    ASSERT_NE(d, std::string::npos);  // enumerations as integers
    EXPECT_TRUE(a < b && b < c && c < d && d < e);
    EXPECT_NE(text.find("\n    \"unlockedLevelId\": 3"), std::string::npos);
}

TEST_F(Store, ReadKeepsDefaultsIgnoresUnknownAndWrongTypes) {
    Record r;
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
    EXPECT_EQ(r.list[1], Inner{});
    EXPECT_FALSE(logs.empty());
    Record untouched;
    EXPECT_FALSE(JsonRecord::Read("{not json", untouched));
    EXPECT_EQ(untouched, Record{});
}

TEST_F(Store, SaveThenLoadGivesAnEqualRecord) {
    Record r;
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
    EXPECT_EQ(JsonStore::LoadOrNewJson<Record>("none.json"), Record{});
    EXPECT_FALSE(std::filesystem::exists(dir / "none.json"));
}

TEST_F(Store, CorruptFileGivesDefaultsAndIsKept) {
    std::string path = JsonStore::FilePathOf("progress.json");
    ASSERT_TRUE(Storage::WriteFile(path, "{\"unlockedLevelId\": 3,,,"));
    EXPECT_EQ(JsonStore::LoadOrNewJson<Record>("progress.json"), Record{});
    EXPECT_TRUE(std::filesystem::exists(path + ".corrupt"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(logs.empty());
}

TEST_F(Store, WriteInterruptedBeforeRenameKeepsOldFile) {
    std::string path = JsonStore::FilePathOf("progress.json");
    ASSERT_TRUE(Storage::WriteFile(path, "old"));
    Storage::SimulateCrashBeforeRenameOnce();
    EXPECT_FALSE(Storage::WriteFile(path, "new"));
    std::string text;
    ASSERT_TRUE(Storage::ReadFile(path, text));
    EXPECT_EQ(text, "old");
}

TEST_F(Store, UnwritableFolderLogsOnceAndSavesNothing) {
    std::filesystem::create_directories(dir);
    std::string blocker = (dir / "file").string();
    ASSERT_TRUE(Storage::WriteFile(blocker, "x"));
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
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("openCount"));
}
