/*
 * Checks the catalog's names and what they build. The list starts with "game" and holds no
 * duplicates, an unknown name leaves the scene empty, and each boss arena has a BossController
 * within five frames.
 */
#include <gtest/gtest.h>

#include <set>

#include "bosses/BossController.h"
#include "content/SceneCatalog.h"
#include "platform/SceneFixture.h"

TEST(SceneCatalog, NamesTheGameTheViewersAndEveryBossArenaOnce) {
    const std::vector<std::string>& names = SceneCatalog::Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "game");
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "no name twice";
    for (const char* name : {"gallery", "effects", "backgrounds", "enemies", "wave", "tank", "skills",
                             "boss-Blimp", "boss-GunTank", "boss-Worm", "boss-Final"})
        EXPECT_TRUE(SceneCatalog::Has(name)) << name;
    // Position 0 means that the joined text begins with these names, in this order.
    EXPECT_EQ(SceneCatalog::NameList().find("game, gallery"), 0u);
}

class SceneCatalogBuild : public SceneTest {};

TEST_F(SceneCatalogBuild, AnUnknownNameBuildsNothing) {
    // Near misses: matching minds case, a trailing space and a bare "boss-" prefix.
    for (const char* name : {"boss-Nope", "boss-", "boss-blimp", "Boss-Blimp", "credits", "", "game "}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SceneCatalog::Has(name));
        EXPECT_FALSE(SceneCatalog::Build(*scene, name, false));
        EXPECT_EQ(scene->objectCount(), 0u);
    }
}

// Each arena's name leads to a boss template that exists: its boss comes into the fight.
TEST_F(SceneCatalogBuild, EveryBossArenaBringsItsBoss) {
    for (const std::string& name : SceneCatalog::Names()) {
        // Searching back from position 0 tests the prefix alone.
        if (name.rfind("boss-", 0) != 0) continue;
        SCOPED_TRACE(name);
        // A new scene per arena, so the previous boss cannot satisfy the search.
        scene = std::make_unique<Scene>();
        ASSERT_TRUE(SceneCatalog::Build(*scene, name, false));
        Frames(5);
        EXPECT_NE(scene->FindObjectOfType<BossController>(), nullptr);
        EXPECT_FALSE(Logged("no boss template"));
    }
}
