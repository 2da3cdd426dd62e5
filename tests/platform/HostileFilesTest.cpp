// Stored and saved files under attack: hostile shapes, planted links, repeated corruption, folders
// that can't be written, and saves that fail.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/MyBehaviour.h"
#include "data/JsonStore.h"
#include "platform/JsonRecord.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/StoreFixture.h"
#include "platform/StoredJson.h"

using namespace storetest;
namespace fs = std::filesystem;

namespace {
std::string Nested(size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// Runs `body` in a child process for which `dir` is read-only, and answers the log lines it wrote.
// Permissions don't bind root, so a root test run drops to the unprivileged user for the child.
std::vector<std::string> LogsInReadOnlyFolder(const fs::path& dir, const std::function<void()>& body) {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int fds[2];
    if (pipe(fds) != 0) return {"pipe failed"};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        Log::SetSink([&](std::string_view l) {
            std::string line(l);
            line += '\n';
            ssize_t ignored = write(fds[1], line.data(), line.size());
            (void)ignored;
        });
        body();
        _exit(0);
    }
    close(fds[1]);
    std::string all;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) all.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(all.substr(start, end - start));
    return lines;
}

struct Floats {
    std::vector<float> v{8.7f, 0.7f, 0.1f, 1e-7f, 123456.78f, FLT_MAX, -FLT_MIN, 3.0f};
    template <class V>
    void Fields(V& f) {
        f("v", v);
    }
};

bool Has(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}
}  // namespace

// Exactly one value, not too deep: anything else is refused before a value is built.
TEST_F(Store, ParseTakesOneValueOfModestDepth) {
    using JsonRecord::kMaxDepth;
    struct Case {
        std::string text;
        bool ok;
        bool tooDeep;
    } cases[] = {
        {R"({"a": 1})", true, false},
        {Nested(kMaxDepth), true, false},
        {Nested(kMaxDepth + 1), false, true},
        {"{\"a\": " + Nested(100000) + ", \"touchId\": 2}", false, true},  // overflowed the stack once
        {std::string("{\"a\": 1}\0garbage", 15), false, false},            // the parser stops at a NUL
        {R"({"a": 1} {"b": 2})", false, false},
        {R"({"a": 1e400})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        JsonRecord::Json j;
        std::string error;
        bool tooDeep = false;
        EXPECT_EQ(JsonRecord::Parse(c.text, j, error, &tooDeep), c.ok) << error;
        EXPECT_EQ(tooDeep, c.tooDeep);
        EXPECT_EQ(JsonRecord::TooDeep(c.text), c.tooDeep);
        EXPECT_EQ(error.empty(), c.ok);
    }
}

TEST_F(Store, DeepNestingInAStoredFileIsRefusedAndKept) {
    std::string deep = "{\"a\": " + Nested(100000) + ", \"touchId\": 2}";
    Put("config.json", deep);
    EXPECT_FALSE(JsonStore::LoadJson<Record>("config.json").has_value());
    EXPECT_EQ(Get("config.json.corrupt"), deep);
    EXPECT_FALSE(Exists("config.json"));
    EXPECT_EQ(Logged("config.json (nested deeper than 32 levels): defaults used, the file is kept as"), 1)
        << AllLogs();

    Put("prefs.json", "{\"openCount\": 3, \"x\": " + Nested(50) + "}");
    EXPECT_EQ(PlayerPrefs::GetInt("openCount", -1), -1);
    EXPECT_TRUE(Exists("prefs.json.corrupt"));
}

// 5 million nested arrays: refused by its size alone, without reading it.
TEST_F(Store, AnOversizedStoredFileIsRefusedUnread) {
    fs::create_directories(dir);
    Put("progress.json", Nested(5'000'000));
    EXPECT_FALSE(JsonStore::LoadJson<Record>("progress.json").has_value());
    EXPECT_EQ(fs::file_size(dir / "progress.json.corrupt"), 10'000'000u);
    EXPECT_FALSE(Exists("progress.json"));
    EXPECT_EQ(Logged("too big: 10000000 bytes, more than the 262144 allowed"), 1) << AllLogs();

    // The limit is far above any real file: a stored file just under it still loads.
    Put("progress.json", "{\"unlockedLevelId\": 4}" + std::string(StoredJson::kMaxBytes - 22, ' '));
    auto r = JsonStore::LoadJson<Record>("progress.json");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->unlockedLevelId, 4);
}

TEST_F(Store, ASaveNeverWritesThroughAPlantedLink) {
    fs::create_directories(dir);
    fs::path victim = dir.string() + "-victim";
    Put("../" + victim.filename().string(), "precious");
    for (const char* planted : {"temp.json.tmp", "config.json.tmp", "config.json.corrupt"})
        fs::create_symlink(victim, dir / planted);

    Record r;
    r.unlockedLevelId = 9;
    JsonStore::SaveJson("temp.json", r);
    JsonStore::SaveJson("config.json", r);
    Put("config.json", R"({"unlockedLevelId": 2.5})");  // read with a repair: a copy is written
    ASSERT_TRUE(JsonStore::LoadJson<Record>("config.json").has_value());

    EXPECT_EQ(Get("../" + victim.filename().string()), "precious");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "temp.json")));
    EXPECT_EQ(JsonStore::LoadJson<Record>("temp.json")->unlockedLevelId, 9);
    EXPECT_EQ(Get("config.json.corrupt"), R"({"unlockedLevelId": 2.5})");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "config.json.corrupt")));
    for (const auto& e : fs::directory_iterator(dir))  // no temporary is left behind
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    fs::remove(victim);
}

// A pipe or directory under a stored file's name is no stored file: it can't stall the start (a pipe
// with no writer would block a plain read), isn't moved, and the log says why it was passed over.
TEST_F(Store, APipeOrDirectoryUnderAStoredNameCountsAsMissing) {
    fs::create_directories(dir / "config.json");
    ASSERT_EQ(mkfifo(Path("progress.json").c_str(), 0644), 0);
    EXPECT_FALSE(JsonStore::LoadJson<Record>("progress.json").has_value());
    EXPECT_FALSE(JsonStore::LoadJson<Record>("config.json").has_value());
    EXPECT_TRUE(fs::is_fifo(dir / "progress.json"));
    EXPECT_TRUE(fs::is_directory(dir / "config.json"));
    EXPECT_EQ(Logged(Path("progress.json") + " is not a regular file"), 1) << AllLogs();
    EXPECT_EQ(Logged(Path("config.json") + " is not a regular file"), 1) << AllLogs();
}

// A stored name that is a hard link or a symbolic link may lead to any file of the player's: it is
// not read (the defaults are used, and the log says why), and a save replaces the name with a file of
// its own instead of writing through it.
TEST_F(Store, AStoredNameThatIsALinkIsNotReadAndASaveReplacesOnlyTheName) {
    fs::create_directories(dir);
    const fs::path victim = dir.string() + "-victim";
    const std::string precious = R"({"unlockedLevelId": 7, "windowWidth": 7})";
    struct Case {
        const char* name;
        bool hard;
    } cases[] = {
        {"config.json", true}, {"progress.json", false}, {"prefs.json", true}, {"leaderboard.json", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        fs::remove(dir / c.name);
        { std::ofstream(victim) << precious; }
        if (c.hard)
            fs::create_hard_link(victim, dir / c.name);
        else
            fs::create_symlink(victim, dir / c.name);
        if (std::string(c.name) == "prefs.json") {
            PlayerPrefs::Reload();
            EXPECT_EQ(PlayerPrefs::GetInt("windowWidth", -1), -1);
            PlayerPrefs::SetInt("windowWidth", 9);
        } else {
            EXPECT_FALSE(JsonStore::LoadJson<Record>(c.name).has_value());
            Record r;
            r.unlockedLevelId = 9;
            JsonStore::SaveJson(c.name, r);
        }
        EXPECT_EQ(Logged(Path(c.name) + (c.hard ? " has 2 links" : " is a link")), 1) << AllLogs();
        EXPECT_EQ(Get("../" + victim.filename().string()), precious);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / c.name)));
        EXPECT_EQ(fs::hard_link_count(dir / c.name), 1u);
        EXPECT_EQ(fs::hard_link_count(victim), 1u);
        EXPECT_NE(Get(c.name).find('9'), std::string::npos);
        EXPECT_FALSE(Exists(std::string(c.name) + ".corrupt"));  // not corrupt, only not ours to read
    }
    fs::remove(victim);
}

// Each corrupt file is kept: the newest as NAME.corrupt, earlier ones numbered, the oldest dropped.
TEST_F(Store, EarlierCorruptCopiesAreKeptNumbered) {
    fs::create_directories(dir);
    const int files = Storage::kCorruptCopies + 2;
    for (int i = 1; i <= files; ++i) {
        Put("progress.json", "broken " + std::to_string(i));
        EXPECT_FALSE(JsonStore::LoadJson<Record>("progress.json").has_value());
    }
    EXPECT_EQ(Get("progress.json.corrupt"), "broken " + std::to_string(files));
    for (int k = 1; k < Storage::kCorruptCopies; ++k)
        EXPECT_EQ(Get("progress.json.corrupt." + std::to_string(k)), "broken " + std::to_string(files - k));
    EXPECT_FALSE(Exists("progress.json.corrupt." + std::to_string(Storage::kCorruptCopies)));

    // A file read with repairs twice in a row is copied once: the newest copy already holds it.
    Put("progress.json", R"({"unlockedLevelId": 1.5})");
    JsonStore::LoadJson<Record>("progress.json");
    JsonStore::LoadJson<Record>("progress.json");
    EXPECT_EQ(Get("progress.json.corrupt"), R"({"unlockedLevelId": 1.5})");
    EXPECT_EQ(Get("progress.json.corrupt.1"), "broken " + std::to_string(files));
    EXPECT_EQ(Logged("the original is already kept as"), 1);
}

TEST_F(Store, InAReadOnlyFolderTheLogSaysWhatHappened) {
    fs::create_directories(dir);
    Put("progress.json", "{\"unlockedLevelId\": 3,,,");
    Put("config.json", R"({"unlockedLevelId": 2.5, "flag": false})");
    std::vector<std::string> lines = LogsInReadOnlyFolder(dir, [&] {
        Storage::SetDataFolder(dir.string());
        bool refused = !JsonStore::LoadJson<Record>("progress.json").has_value();
        auto repaired = JsonStore::LoadJson<Record>("config.json");
        if (!refused || !repaired || repaired->unlockedLevelId != 3 || repaired->flag) _exit(1);
        JsonStore::SaveJson("config.json", *repaired);
    });
    std::string all;
    for (auto& l : lines) all += l + "\n";
    EXPECT_TRUE(Has(lines, "Data folder not writable, nothing will be saved")) << all;
    EXPECT_TRUE(Has(lines, "progress.json (parse error at line 1, column 23")) << all;
    EXPECT_TRUE(Has(lines, "defaults used; it could not be kept as " + Path("progress.json") +
                               ".corrupt (Permission denied), so it stays in place"))
        << all;
    EXPECT_TRUE(Has(lines, "the original could not be kept as " + Path("config.json") +
                               ".corrupt (Permission denied), so it is not saved over"))
        << all;
    EXPECT_FALSE(Has(lines, "is kept as")) << all;
    EXPECT_EQ(Get("progress.json"), "{\"unlockedLevelId\": 3,,,");
    EXPECT_EQ(Get("config.json"), R"({"unlockedLevelId": 2.5, "flag": false})");
    EXPECT_FALSE(Exists("progress.json.corrupt"));
    EXPECT_FALSE(Exists("config.json.corrupt"));
}

// When the original of a repaired file can't be kept, nothing is saved over it until it can.
TEST_F(Store, AFileThatCouldNotBeKeptIsNotSavedOver) {
    fs::create_directories(dir / "record.json.corrupt.4" / "in-the-way");
    Put("record.json.corrupt", "older");
    Put("record.json", R"({"unlockedLevelId": 2.5})");
    auto r = JsonStore::LoadJson<Record>("record.json");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(Logged("so it is not saved over"), 1) << AllLogs();

    JsonStore::SaveJson("record.json", *r);
    EXPECT_EQ(Get("record.json"), R"({"unlockedLevelId": 2.5})");
    EXPECT_EQ(Logged("Save refused: " + Path("record.json")), 1) << AllLogs();

    fs::remove_all(dir / "record.json.corrupt.4");
    JsonStore::SaveJson("record.json", *r);
    EXPECT_EQ(JsonStore::LoadJson<Record>("record.json")->unlockedLevelId, 3);
    EXPECT_EQ(Get("record.json.corrupt"), R"({"unlockedLevelId": 2.5})");
    EXPECT_EQ(Get("record.json.corrupt.1"), "older");
}

TEST_F(Store, AFailedSaveNeitherStopsLaterSavesNorBlamesTheFolder) {
    Record r;
    r.unlockedLevelId = 1;
    // A stray directory at the name temporaries once had is no obstacle.
    fs::create_directories(dir / "a.json.tmp");
    JsonStore::SaveJson("a.json", r);
    ASSERT_TRUE(JsonStore::LoadJson<Record>("a.json").has_value());

    // A save that fails (here a directory stands where the file goes) logs its own cause ...
    fs::create_directories(dir / "b.json" / "x");
    JsonStore::SaveJson("b.json", r);
    EXPECT_EQ(Logged("Save failed, old file kept: " + Path("b.json") + ": Is a directory"), 1) << AllLogs();
    // ... and later saves of it and of other files still happen.
    r.unlockedLevelId = 2;
    JsonStore::SaveJson("a.json", r);
    EXPECT_EQ(JsonStore::LoadJson<Record>("a.json")->unlockedLevelId, 2);
    fs::remove_all(dir / "b.json");
    JsonStore::SaveJson("b.json", r);
    EXPECT_EQ(JsonStore::LoadJson<Record>("b.json")->unlockedLevelId, 2);
    EXPECT_TRUE(Storage::writable());
    EXPECT_EQ(Logged("not writable"), 0);

    // A temporary left by a save cut short is cleared by the next save (each a change: a save of what
    // the file holds already writes nothing).
    r.unlockedLevelId = 3;
    Storage::SimulateCrashBeforeRenameOnce();
    JsonStore::SaveJson("a.json", r);
    auto temporaries = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir))
            n += e.path().filename().string().rfind("a.json.tmp.", 0) == 0;
        return n;
    };
    EXPECT_EQ(temporaries(), 1);
    r.unlockedLevelId = 4;
    JsonStore::SaveJson("a.json", r);
    EXPECT_EQ(temporaries(), 0);
    EXPECT_TRUE(fs::is_directory(dir / "a.json.tmp"));  // not ours: left alone
}

// A file with very many bad members logs a few of them and a count, not a line each.
TEST_F(Store, ManyBadMembersLogAFewLinesAndACount) {
    struct Case {
        const char* what;
        const char* bad;
    } cases[] = {{"wrong type", "\"x\""}, {"rejected by the parser", "1e400"}};
    const int count = 30000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logs.clear();
        std::string text = "{\"unlockedLevelId\": 7, \"skills\": [";
        for (int i = 0; i < count; ++i) text += (i ? "," : "") + std::string(c.bad);
        Put("progress.json", text + "]}");
        auto r = JsonStore::LoadJson<Record>("progress.json");
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->unlockedLevelId, 7);
        EXPECT_EQ(Logged("JSON member progress.json.skills["), JsonRecord::Notes::kLogged) << AllLogs();
        EXPECT_EQ(Logged("... and " + std::to_string(count - JsonRecord::Notes::kLogged) + " more"), 1);
        EXPECT_LE(logs.size(), size_t(JsonRecord::Notes::kLogged + 2));
    }
}

TEST_F(Store, FloatsAreWrittenAsTheShortestTextThatReadsBack) {
    Floats floats;
    std::string text = JsonRecord::Write(floats);
    for (const char* shortest : {"8.7,", "0.7,", "0.1,", "1e-07,", "123456.78,", "3.4028235e+38,", "3.0\n"})
        EXPECT_NE(text.find(shortest), std::string::npos) << shortest << " in " << text;
    Floats back;
    back.v.clear();
    ASSERT_TRUE(JsonRecord::Read(text, back));
    EXPECT_EQ(back.v, floats.v);  // exactly the same floats
}
