/*
 * Checks distance lookup on a closed curve, and the loading and lookup of translated texts. The
 * path test needs no set-up, while the text tests work on process-wide state: the asset root, the
 * loaded tables, the current language and the log sink. Tests that need tables of their own write
 * them into a scratch folder, load them and read the answers and log lines; the fixture then puts
 * the real tables and English back for whatever runs next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/Assets.h"
#include "platform/BezierPath.h"
#include "platform/Localization.h"
#include "platform/Log.h"

TEST(BezierPath, PointAtDistanceWrapsAroundClosedPath) {
    // A square through four anchors: smooth, closed, symmetric.
    BezierPath p = BezierPath::ThroughPoints({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    ASSERT_GT(p.length(), 12.f);
    Vector2 start = p.GetPointAtDistance(0);
    EXPECT_NEAR(start.x, -2, 1e-3);
    EXPECT_NEAR(start.y, -2, 1e-3);
    for (float d : {0.7f, 3.3f, 9.1f}) {
        // The same point one lap ahead and two laps back. The last distance is negative for all
        // three values of d, so a plain remainder, which keeps the sign, would not be enough.
        Vector2 a = p.GetPointAtDistance(d), b = p.GetPointAtDistance(d + p.length()),
                c = p.GetPointAtDistance(d - 2 * p.length());
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
        EXPECT_NEAR(a.x, c.x, 1e-3);
    }
    // A quarter of the way round is the second anchor.
    Vector2 q = p.GetPointAtDistance(p.length() / 4);
    // The four sides are alike by symmetry, so each takes a quarter of the length; the tolerance
    // is wider because the length along a curve is approximated.
    EXPECT_NEAR(q.x, 2, 0.05);
    EXPECT_NEAR(q.y, -2, 0.05);
}

TEST(Localization, TranslatesKnownKeysAndFallsBackToTheKey) {
    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::Get("NO SUCH KEY 123"), "NO SUCH KEY 123");
    Localization::SetLanguage("Klingon");  // unknown: stays
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    Localization::SetLanguage("Vietnamese");
    EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
    EXPECT_EQ(Localization::Get("NO SUCH KEY 123"), "NO SUCH KEY 123");
    // The language outlives the test, so it is set back for the tests that follow.
    Localization::SetLanguage("English");
}

namespace {
// Language tables in a temporary asset folder; the real one is restored afterwards.
class LanguageTables : public ::testing::Test {
protected:
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's tables. The old root must be read before SetRoot replaces it.
    void SetUp() override {
        saved = Assets::Root();
        root = std::filesystem::temp_directory_path() / ("flakstorm-lang-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "lang");
        Assets::SetRoot(root.string());
        Log::SetSink([this](std::string_view l) { logs.emplace_back(l); });
    }
    // The sink holds a pointer to this fixture and has to go before the fixture does. The root is
    // restored before LoadTables, which would otherwise look in the scratch folder just removed.
    void TearDown() override {
        Log::SetSink(nullptr);
        Assets::SetRoot(saved);
        std::filesystem::remove_all(root);
        Localization::LoadTables();
        Localization::SetLanguage("English");
    }
    void Write(const std::string& language, const std::string& text) {
        // The unnamed stream closes at the end of the statement, so the table is fully on disk
        // before it is loaded.
        std::ofstream(root / "lang" / (language + ".json")) << text;
    }
    // Both texts must stand in the same line, which ties a problem to the file it was reported
    // for.
    bool Logged(std::string_view a, std::string_view b) const {
        for (auto& l : logs)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
        return false;
    }
    std::string saved;
    std::filesystem::path root;
    std::vector<std::string> logs;
};
}  // namespace

TEST_F(LanguageTables, AMissingOrBrokenTableIsABrokenInstallNamedByItsFile) {
    const std::string good = R"({"MISSION": "MISSION"})";
    struct Case {
        std::string english, vietnamese;  // "" leaves the file out
        const char* file;
        const char* problem;
    } cases[] = {
        {good, "", "Vietnamese.json", "Can't find"},
        {"{ \"MISSION\": ", good, "English.json", "not valid JSON"},
        {good, R"(["MISSION"])", "Vietnamese.json", "not an object"},
        {good, "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}", "Vietnamese.json",
         "nested too deeply"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        // Tables of the previous case must go first, or one would stand in for a file this case
        // leaves out. Removing a file that isn't there is no error.
        std::filesystem::remove(root / "lang" / "English.json");
        std::filesystem::remove(root / "lang" / "Vietnamese.json");
        if (!c.english.empty()) Write("English", c.english);
        if (!c.vietnamese.empty()) Write("Vietnamese", c.vietnamese);
        logs.clear();
        EXPECT_FALSE(Localization::LoadTables());
        EXPECT_FALSE(Localization::TablesComplete());
        EXPECT_TRUE(Logged((root / "lang" / c.file).string(), c.problem));
    }
}

TEST_F(LanguageTables, AnEntryThatIsNoTextIsLoggedAndAnswersTheEnglishText) {
    Write("English", R"({"MISSION": "MISSION", "TUTORIAL0": "Drive right.", "READY": 3})");
    Write("Vietnamese", R"({"MISSION": "NHIỆM VỤ", "TUTORIAL0": ["Lái"], "READY": "SẴN SÀNG", "M": ""})");
    // A bad entry costs only itself: the load still succeeds. Lookup then goes from the current
    // language to English to the key, so TUTORIAL0 answers in English, while READY, bad in the
    // English table, still has its Vietnamese text and falls to the key only under English.
    ASSERT_TRUE(Localization::LoadTables());
    EXPECT_TRUE(Logged("Vietnamese.json", "\"TUTORIAL0\" is not a text"));
    EXPECT_TRUE(Logged("English.json", "\"READY\" is not a text"));
    Localization::SetLanguage("Vietnamese");
    EXPECT_EQ(Localization::Get("MISSION"), "NHIỆM VỤ");
    EXPECT_EQ(Localization::Get("TUTORIAL0"), "Drive right.");
    EXPECT_EQ(Localization::Get("READY"), "SẴN SÀNG");
    EXPECT_EQ(Localization::Get("M"), "M");  // an empty translation answers the key
    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Get("READY"), "READY");
}
