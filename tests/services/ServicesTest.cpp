/*
 * Runs the adverts, the SDK facade, the local leaderboard, the web address check and the play
 * statistics inside a small scene and checks what they answer, log and store. One fixture resets
 * the static advert state, swaps in a clock set by hand and reloads the stored preferences before
 * each test. A component is created first, takes its settings next and starts in the frame that
 * follows, so the order of those calls decides what a test sees. Leaderboard and statistics tests
 * use real files in the data folder, where a later run is played by a new board or component
 * reading what the former one left.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../platform/SceneFixture.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SystemBrowser.h"
#include "platform/Template.h"
#include "services/AdsManager.h"
#include "services/AnalysticManager.h"
#include "services/OrvoLeaderboard.h"
#include "services/OrvoSDK.h"
#include "services/OrvoSDKV1.h"
#include "services/ServiceSettings.h"

namespace {
// Seconds as the advert manager sees them. Tests jump the value forward, so a wait of 130 s costs
// no real time, and SetUp puts it back to 0 because it outlives a single test.
float g_now = 0;
float FakeClock() {
    return g_now;
}

// An advert network that always has an advert loaded, and counts what it showed.
class FakeAds : public AdsBackend {
public:
    // Counted on each show call, so an advert the manager refuses appears as a number that does
    // not move.
    int fullScreenShown = 0, videosShown = 0;
    bool grantReward = true;
    Events events;
    // The manager's callbacks must be stored before a request or a show, since those calls answer
    // straight through them.
    void Initialise(const std::string&, Events e) override { events = std::move(e); }
    // The loaded answer comes inside the request itself, so no frame has to pass between asking
    // for an advert and having one.
    void RequestFullScreen(const std::string&, const std::string&) override { events.fullScreenLoaded(); }
    void ShowFullScreen() override {
        ++fullScreenShown;
        events.fullScreenClosed();
    }
    void RequestVideo(const std::string&, const std::string&) override { events.videoLoaded(); }
    // The reward is reported before the close, so when the manager hears that the video is over it
    // can already know whether it was earned. With grantReward false only the close arrives.
    void ShowVideo() override {
        ++videosShown;
        if (grantReward) events.videoRewarded();
        events.videoClosed();
    }
    void ShowBanner(bool) override {}
    bool HasBanner() const override { return false; }
};

// Advert statics, the clock and the browser opener are not part of the scene and would outlive it,
// so the fixture resets them itself instead of relying on the scene being dropped.
class Services : public SceneTest {
protected:
    // The base class runs first because the scene must exist before a test adds components to it;
    // TearDown goes the other way round and leaves the base class for last.
    void SetUp() override {
        SceneTest::SetUp();
        AdsManager::ResetStatics();
        AdsManager::SetClock(FakeClock);
        PlayerPrefs::Reload();
        g_now = 0;
    }
    // Null takes the hand-set clock and a test's browser opener out again, so that neither reaches
    // the next test.
    void TearDown() override {
        AdsManager::SetClock(nullptr);
        AdsManager::ResetStatics();
        SystemBrowser::SetOpener(nullptr);
        SceneTest::TearDown();
    }
    // Sets the video switch and the backend before the one frame that starts the manager, so that
    // it starts with both in place. A null backend is not passed on, which leaves the manager in
    // its desktop state without a network.
    AdsManager* MakeAds(std::unique_ptr<AdsBackend> backend, bool video = false) {
        auto* ads = scene->CreateGameObject("Ads")->AddComponent<AdsManager>();
        ads->useVideoReward = video;
        if (backend) ads->SetBackend(std::move(backend));
        Frames(1);
        return ads;
    }
    // The frame lets the component start and send its opening events. A test that needs the state
    // before the start creates the component itself and runs no frame.
    AnalysticManager* MakeAnalytics() {
        auto* a = scene->CreateGameObject("Analytics")->AddComponent<AnalysticManager>();
        Frames(1);
        return a;
    }
    // Used both to plant a file before the tested code reads it and to look at what that code has
    // written.
    std::filesystem::path Data(const char* name) const {
        return std::filesystem::path(Storage::DataFolder()) / name;
    }
};
}  // namespace

TEST_F(Services, FullScreenAdvertsWaitOneHundredThirtySecondsAfterStartAndAfterEachOther) {
    auto fake = std::make_unique<FakeAds>();
    // The raw pointer is taken before the move, because afterwards the unique_ptr is empty and the
    // manager's side owns the network.
    FakeAds* net = fake.get();
    AdsManager* ads = MakeAds(std::move(fake), true);
    // The start was at 0, so only 60 of the 130 s have passed and the request is refused with a
    // log line.
    g_now = 60;
    ads->showInterstitial();
    EXPECT_EQ(net->fullScreenShown, 0);
    EXPECT_TRUE(Logged("Not enought wait time"));
    // Past the first wait. This show also becomes the new starting point, which is why 300 is
    // still too early below.
    g_now = 200;
    ads->showInterstitial();
    EXPECT_EQ(net->fullScreenShown, 1);
    g_now = 300;  // 100 s after the last one
    ads->showInterstitial();
    EXPECT_EQ(net->fullScreenShown, 1);

    // A rewarded video restarts the wait.
    bool rewarded = false;
    g_now = 340;
    ads->showVideoReward([&](bool r) { rewarded = r; });
    EXPECT_EQ(net->videosShown, 1);
    EXPECT_TRUE(rewarded);
    // The last full-screen advert was at 200, 260 s ago, so only the video at 340 can explain the
    // refusal: 460 - 340 = 120 s. At 471 it is 131 s and the advert is shown.
    g_now = 460;
    ads->showInterstitial();
    EXPECT_EQ(net->fullScreenShown, 1);
    g_now = 471;
    ads->showInterstitial();
    EXPECT_EQ(net->fullScreenShown, 2);
}

TEST_F(Services, TheDesktopShowsNoAdvertAndAnswersARewardedVideoWithFalseAtOnce) {
    AdsManager* ads = MakeAds(nullptr, true);
    // The log says there is no advert network rather than that adverts were set up and failed to load.
    EXPECT_TRUE(Logged("Adverts: no advert network on this platform, no advert is ever requested or shown"));
    // Far beyond the 130 s wait, so the refusal can only come from the absent network and not from
    // the clock.
    g_now = 1000;
    ads->showInterstitial();
    EXPECT_TRUE(Logged("No full-screen advert: no advert network"));
    // None of these phrases may turn up, as each would suggest that a network had been set up or
    // asked.
    for (const char* claim : {"Inited", "failed to load", "not ready", "wait time"})
        EXPECT_FALSE(Logged(claim)) << claim;
    // The start values are the opposite of what is expected: the count must rise to 1 and the
    // result must be set to false by the callback. No frame runs in between, so the answer has to
    // come within the call.
    int answers = 0;
    bool result = true;
    ads->showVideoReward([&](bool r) {
        ++answers;
        result = r;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result);
    EXPECT_FALSE(ads->isVideoRewardReady());
}

TEST_F(Services, TheFacadeWithoutImplementationLogsAndNeverLeavesACallbackWaiting) {
    // No orvoPrefab is set, so the facade has nothing to pass its calls on to and must answer them
    // itself.
    auto* sdk = scene->CreateGameObject("Sdk")->AddComponent<OrvoSDK>();
    Frames(1);
    sdk->Rate();
    EXPECT_TRUE(Logged("OrvoSDK: Rate Error"));
    sdk->ShowBanner(true);
    EXPECT_TRUE(Logged("OrvoSDK: ShowBanner = True"));
    int answers = 0;
    // One sum checks both the number and the kind of answers: a single false gives 1, two of them
    // give 2 and a true gives 10.
    sdk->ShowVideoReward([&](bool r) { answers += r ? 10 : 1; });
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(sdk->IsVideoRewardReady());
    EXPECT_EQ(OrvoSDK::GamePlatform::GetLeaderboardId("HighScore"),
              ServiceSettings::Get().highScoreLeaderboardId);
    EXPECT_EQ(OrvoSDK::GamePlatform::GetLeaderboardId("Other"), "");
}

TEST_F(Services, TheLocalLeaderboardKeepsTheBestScoresInOrderAcrossRuns) {
    {
        // The inner block ends this board's life before the second one is made, so the second can
        // know the scores only from the file.
        LocalLeaderboard board;
        board.Init(nullptr);
        // Seven reports with 0 and -5 refused leave five. The two scores of 9000 both stay, as
        // equal scores are not merged, and 7000000000 does not fit in 32 bits, which shows that
        // the file keeps the full 64-bit value.
        for (int64_t s : {int64_t(500), int64_t(9000), int64_t(120), int64_t(0), int64_t(9000),
                          int64_t(7000000000LL), int64_t(-5)})
            board.ReportScore("HighScore", s, 0, GameSpeed::kFull, nullptr);
        // Scores 0 to 190 in steps of 10, with the time rising alongside. The 0 is refused and the
        // full board drops the lowest of the other 19, so it runs from 190 down to 100.
        for (int i = 0; i < 20; ++i)
            board.ReportScore("SurvivalHighScore", i * 10, float(i) * 6.5f, GameSpeed::kFull, nullptr);
    }
    LocalLeaderboard again;
    again.Init(nullptr);
    auto& best = again.Entries("HighScore");
    ASSERT_EQ(best.size(), 5u);  // the scores of 0 and below are refused
    EXPECT_EQ(best[0].score, 7000000000LL);
    EXPECT_EQ(best[1].score, 9000);
    EXPECT_EQ(best[2].score, 9000);
    EXPECT_EQ(best[4].score, 120);
    // Ten characters is the length of a date written as year, month and day with two dashes.
    EXPECT_EQ(best[0].date.size(), 10u);
    auto& survival = again.Entries("SurvivalHighScore");
    ASSERT_EQ(survival.size(), size_t(LocalLeaderboard::kMaxEntries));
    EXPECT_EQ(survival.front().score, 190);
    EXPECT_EQ(survival.back().score, 100);
    EXPECT_EQ(survival.front().timeSurvived, 19 * 6.5f);  // each score keeps the time its game lasted
    EXPECT_EQ(survival.back().timeSurvived, 10 * 6.5f);
    EXPECT_TRUE(again.Entries("Nope").empty());
    // Nothing that needed mending, so nothing was kept aside.
    EXPECT_FALSE(std::filesystem::exists(Data("leaderboard.json.corrupt")));
}

// The stored file is outside input: an entry whose score is no score the game could have made is
// dropped (not shown as 0, nor saturated), the valid ones stay, and the original is kept aside.
TEST_F(Services, StoredEntriesThatAreNotValidScoresAreDroppedAndTheOriginalKept) {
    // Of the 16 HighScore entries only three hold a whole number from 1 to INT64_MAX: 50, 4e3
    // (read as 4000) and INT64_MAX itself. The last entry is one above that limit and must be
    // dropped, not lowered to it. NaN and Infinity are not standard JSON, yet they must not cost
    // the file its valid entries.
    const std::string original = R"({"boards": [{"id": "HighScore", "entries": [
        {"score": "900", "date": "2026-01-01"}, {"score": NaN, "date": "2026-01-02"},
        {"score": 1e400, "date": "2026-01-03"}, {"score": 1e30, "date": "2026-01-04"},
        {"score": 0, "date": "2026-01-05"}, {"score": -3, "date": "2026-01-06"},
        {"score": 12.5, "date": "2026-01-07"}, {"score": true}, {"score": null}, {"date": "2026-01-08"},
        {"score": [7]}, 77, {"score": 50, "date": "2026-02-01"}, {"score": 4e3, "date": "2026-02-02"},
        {"score": 9223372036854775807, "date": "2026-02-03"}, {"score": 9223372036854775808}]},
      {"id": "SurvivalHighScore", "entries": [{"score": 300, "date": "2026-03-01", "timeSurvived": 75},
        {"score": 200, "date": 5, "timeSurvived": -4}, {"score": 100, "timeSurvived": Infinity}]}]})";
    { std::ofstream(Data(LocalLeaderboard::kFileName)) << original; }
    LocalLeaderboard board;
    // Init reads the stored file, so the file has to be planted before this call.
    board.Init(nullptr);
    std::vector<int64_t> kept;
    for (auto& e : board.Entries("HighScore")) kept.push_back(e.score);
    EXPECT_EQ(kept, (std::vector<int64_t>{INT64_MAX, 4000, 50}));
    // The best score stands second to last in the file, so this also shows that a date moves with
    // its score when the entries are sorted.
    EXPECT_EQ(board.Entries("HighScore")[0].date, "2026-02-03");
    // A survival score with a bad date or time keeps its score; what was bad reads as unknown.
    auto& survival = board.Entries("SurvivalHighScore");
    ASSERT_EQ(survival.size(), 3u);
    EXPECT_EQ(survival[0].timeSurvived, 75);
    EXPECT_EQ(survival[1].date, "");
    EXPECT_EQ(survival[1].timeSurvived, 0);
    EXPECT_EQ(survival[2].timeSurvived, 0);
    EXPECT_TRUE(Logged("HighScore.entries[0].score is not a valid score"));
    // The copy set aside is compared byte for byte with the planted text, so mending must not
    // reformat it.
    std::ifstream in(Data("leaderboard.json.corrupt"));
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), original);

    // The next report saves the mended boards.
    board.ReportScore("HighScore", 60, 0, GameSpeed::kFull, nullptr);
    // A second board sees only what the report saved: 60 lands between 4000 and 50, and the
    // dropped entries have not come back.
    LocalLeaderboard again;
    again.Init(nullptr);
    kept.clear();
    for (auto& e : again.Entries("HighScore")) kept.push_back(e.score);
    EXPECT_EQ(kept, (std::vector<int64_t>{INT64_MAX, 4000, 60, 50}));
}

// A score made with the game speed assist keeps its speed on the board; a stored speed the game does
// not offer marks no score (it reads as full speed, noted).
TEST_F(Services, ABestScoreKeepsTheGameSpeedItWasMadeAt) {
    {
        LocalLeaderboard board;
        board.Init(nullptr);
        // The slowest speed has the best score and the full speed comes second, so the expected
        // 60, 100, 80 proves that the order follows the score and not the speed.
        board.ReportScore("HighScore", 300, 0, 60, nullptr);
        board.ReportScore("HighScore", 200, 0, 100, nullptr);
        board.ReportScore("HighScore", 100, 0, 80, nullptr);
    }
    LocalLeaderboard again;
    again.Init(nullptr);
    std::vector<int> speeds;
    for (auto& e : again.Entries("HighScore")) speeds.push_back(e.gameSpeed);
    EXPECT_EQ(speeds, (std::vector<int>{60, 100, 80}));

    {
        // Only the first speed is taken as stored. 55 and 1000 are not offered, "80" is a string,
        // 80.5 is not whole and the last entry has no speed, so these five read as 100. The scores
        // fall from 60 to 10, which keeps file order and board order the same.
        std::ofstream(Data(LocalLeaderboard::kFileName)) << R"({"boards": [{"id": "HighScore", "entries": [
            {"score": 60, "gameSpeed": 60}, {"score": 50, "gameSpeed": 55}, {"score": 40, "gameSpeed": "80"},
            {"score": 30, "gameSpeed": 1e3}, {"score": 20, "gameSpeed": 80.5}, {"score": 10}]}]})";
    }
    LocalLeaderboard hostile;
    hostile.Init(nullptr);
    speeds.clear();
    for (auto& e : hostile.Entries("HighScore")) speeds.push_back(e.gameSpeed);
    EXPECT_EQ(speeds, (std::vector<int>{60, 100, 100, 100, 100, 100}));
    EXPECT_TRUE(Logged("HighScore.entries[1].gameSpeed is not a game speed"));
}

TEST_F(Services, ACorruptLeaderboardFileIsKeptAsideAndAHandEditedOneIsPutInOrder) {
    { std::ofstream(Data(LocalLeaderboard::kFileName)) << "{\"boards\": [ {\"id\": \"HighScore\""; }
    // The planted text stops in the middle of the entries, so it cannot be parsed at all: the
    // board starts empty and the file is kept under another name.
    LocalLeaderboard board;
    board.Init(nullptr);
    EXPECT_TRUE(board.Entries("HighScore").empty());
    EXPECT_TRUE(std::filesystem::exists(Data("leaderboard.json.corrupt")));

    {
        std::ofstream(Data(LocalLeaderboard::kFileName))
            << R"({"boards": [{"id": "HighScore", "entries": [{"score": 5}, {"score": -3}, {"score": 50}]}]})";
    }
    // Load on a board already in use takes in the edited file: -3 is dropped, and 5 and 50 change
    // places.
    board.Load();
    auto& e = board.Entries("HighScore");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].score, 50);
    EXPECT_EQ(e[1].score, 5);
}

TEST_F(Services, OnlyHttpAddressesAreHandedToTheBrowser) {
    // To pass, an address needs a lower-case http or https scheme and a host name. A port, path,
    // query and fragment are fine, while a user name before the host, a space or a line break is
    // refused.
    struct Case {
        const char* address;
        bool web;
    } cases[] = {
        {"https://example.org/game", true},
        {"http://example.org", true},
        {"https://example.org:8443/a?b=c#d", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.example/", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"--help", false},
        {"ftp://example.org", false},
        {"HTTPS://example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ServiceSettings::IsWebAddress(c.address), c.web) << c.address;

    // The opener below captures nothing and can reach the list only because it is static. A static
    // list also survives a repeated run of the test, hence the clear.
    static std::vector<std::string> opened;
    opened.clear();
    SystemBrowser::SetOpener([](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    // A refused address must not reach the opener either: after both calls the list holds one
    // entry, the https one.
    EXPECT_FALSE(ServiceSettings::OpenWebPage("file:///etc/passwd", "store page"));
    EXPECT_TRUE(ServiceSettings::OpenWebPage("https://example.org/rate", "store page"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://example.org/rate");
}

TEST_F(Services, AnalyticsCountOpensAcrossRunsAndWriteAFileOnlyWhenAllowed) {
    AnalysticManager* first = MakeAnalytics();
    // The first start sends two events that belong to a first run, and openApp_1 carries the
    // number of opens. By the fourth start only firstOpen is gone and the number has become 4.
    EXPECT_EQ(first->sent(), (std::vector<std::string>{"MenuFirstTime", "openApp_1", "firstOpen"}));
    EXPECT_FALSE(std::filesystem::exists(Data(AnalysticManager::kFileName)));
    for (int run = 2; run <= 4; ++run) {
        // The frame after Destroy completes the removal, so the next component starts alone and
        // has to take the count from what was stored.
        scene->Destroy(first->gameObject);
        Frames(1);
        first = MakeAnalytics();
    }
    EXPECT_EQ(first->sent(), (std::vector<std::string>{"MenuFirstTime", "openApp_4"}));
    EXPECT_EQ(first->gameCount(), 4);

    AnalysticManager::SetFileAllowed(true);
    first->trackLevelComplete(3, "level");
    first->trackLevelFail(0, "endless");
    // The file is read while the component is still alive, so each event must be on disk by the
    // time its call returns.
    std::ifstream in(Data(AnalysticManager::kFileName));
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(all.find("track_level_complete_3"), std::string::npos);
    EXPECT_NE(all.find("track_endless_fail_0"), std::string::npos);
    EXPECT_EQ(all.find("openApp_4"), std::string::npos);  // sent before the player allowed the file

    // Switching off leaves the file as it is: gameStart adds nothing, and the text read afterwards
    // equals the earlier one exactly.
    AnalysticManager::SetFileAllowed(false);
    first->gameStart();
    std::ifstream again(Data(AnalysticManager::kFileName));
    std::string after((std::istreambuf_iterator<char>(again)), {});
    EXPECT_EQ(after, all);
}

// The event file is appended to only when it is a plain file of its own: a pipe under its name can't
// stall the game (opening one to write waits for a reader) and a link can't lead the events into
// another file. The events are still sent; only the file goes without them, with a log line.
TEST_F(Services, TheEventFileIsNeitherWaitedOnNorWrittenThroughAPipeOrALink) {
    AnalysticManager* a = MakeAnalytics();
    AnalysticManager::SetFileAllowed(true);
    const std::filesystem::path log = Data(AnalysticManager::kFileName);
    const std::filesystem::path victim = log.string() + "-victim";
    enum Kind { Pipe, HardLink, SymbolicLink };
    // Each kind is paired with the reason the log must give after the file's path. The hard link
    // counts 2 because the victim and the log are then two names of one file.
    struct Case {
        Kind kind;
        const char* logged;
    } cases[] = {{Pipe, "is not a regular file"}, {HardLink, "has 2 links"}, {SymbolicLink, "is a link"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        // Without this, a line from an earlier round could satisfy the check of a later one.
        logs.clear();
        // Removes the pipe or link left by the round before. For a symbolic link this deletes the
        // link itself and leaves the victim alone.
        std::filesystem::remove(log);
        { std::ofstream(victim) << "precious\n"; }
        if (c.kind == Pipe) {
            ASSERT_EQ(mkfifo(log.c_str(), 0644), 0);
        } else if (c.kind == HardLink) {
            std::filesystem::create_hard_link(victim, log);
        } else {
            std::filesystem::create_symlink(victim, log);
        }
        // In a child process, so that a stall fails the test instead of hanging it.
        pid_t child = fork();
        if (child == 0) {
            // If the event stalls, the alarm signal ends the child after 5 s. The parent then sees
            // a process that did not exit normally, which WIFEXITED reports as false.
            alarm(5);
            a->trackLevelStart(2, "level");
            // The child has its own copy of the logs and the sent list, so it must check them
            // itself and pass the verdict back as its exit code. _exit leaves at once, without
            // running the test program's exit handlers a second time.
            _exit(Logged(log.string() + " " + c.logged) && a->sent().back() == "track_level_start_2" ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "the event stalled on the file (status " << status << ")";
        // The exit code means something only after a normal exit; otherwise -1 stands in, which
        // can never equal 0.
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0)
            << "no log line, or the event was not sent";
        // Through either link a write would land in this file, so its text must still be exactly
        // what was planted.
        std::ifstream in(victim);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), "precious\n");
    }
    std::filesystem::remove(log);
    std::filesystem::remove(victim);
}

// The log tells what becomes of each event: with play statistics off (the default) nothing is recorded,
// with them on events go to the local file; never a word of collecting or sending.
TEST_F(Services, TheLogSaysWhatBecomesOfEventsWithPlayStatisticsOffAndOn) {
    // Returns the first log line that speaks of collecting, sending or keeping events, or an empty
    // string if there is none. "kept in" is on the list, so it suits only the stretches with
    // statistics off.
    auto claims = [this] {
        for (const std::string& l : logs)
            for (const char* claim : {"data collection", "Send event", "user properties", "kept in"})
                if (l.find(claim) != std::string::npos) return l;
        return std::string();
    };
    AnalysticManager* off = MakeAnalytics();
    EXPECT_TRUE(Logged("Play statistics off: events are not recorded"));
    EXPECT_TRUE(Logged("Event MenuFirstTime not recorded (play statistics off)"));
    off->trackLevelStart(1, "level");
    EXPECT_TRUE(Logged("Event track_level_start_1 not recorded (play statistics off)"));
    EXPECT_EQ(claims(), "");

    // Switched on in the options: said once, then every event says where it went.
    logs.clear();
    // The switch is static and acts on the component already running; its log line is there
    // without a frame in between.
    AnalysticManager::SetFileAllowed(true);
    const std::string file = Data(AnalysticManager::kFileName).string();
    EXPECT_TRUE(Logged("Play statistics on: events are kept in " + file + " on this device, never sent"));
    off->trackLevelComplete(2, "level");
    off->sendTrackEvent("ShowFullScreen");
    EXPECT_TRUE(Logged("Event track_level_complete_2 kept in " + file));
    EXPECT_TRUE(Logged("Event ShowFullScreen kept in " + file));
    EXPECT_FALSE(Logged("not recorded"));

    // A later run starts with it on.
    scene->Destroy(off->gameObject);
    Frames(1);
    logs.clear();
    // The setting outlives the component: this second start finds it on, so its own opening event,
    // openApp_2, goes to the file.
    MakeAnalytics();
    EXPECT_TRUE(Logged("Play statistics on: events are kept in " + file + " on this device, never sent"));
    EXPECT_TRUE(Logged("Event openApp_2 kept in " + file));
    // Statistics are on here, so "kept in" is expected and claims() would report it; only the
    // other phrases are looked for.
    for (const std::string& l : logs) {
        EXPECT_EQ(l.find("data collection"), std::string::npos) << l;
        EXPECT_EQ(l.find("Send event"), std::string::npos) << l;
    }

    // Off again: said once, and nothing more is recorded.
    logs.clear();
    AnalysticManager::SetFileAllowed(false);
    EXPECT_TRUE(Logged("Play statistics off: events are no longer recorded"));
    // Called on the class and not on a component, yet it obeys the same switch.
    AnalysticManager::Track("firstGameOver");
    EXPECT_TRUE(Logged("Event firstGameOver not recorded (play statistics off)"));
    EXPECT_EQ(claims(), "");
}

TEST_F(Services, EventsBeforeTheSenderIsReadyAreDroppedButCountersStillAdvance) {
    // MakeAnalytics is avoided because its frame would start the component and let the events
    // through.
    auto* a = scene->CreateGameObject("Analytics")->AddComponent<AnalysticManager>();
    // Not started yet: the dependency check has not answered.
    a->trackLevelStart(1, "level");
    a->gameOver();
    EXPECT_TRUE(a->sent().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("gameOverCount"), 1);
    // Plays the answer of the dependency check by hand. A refusal leaves the sender uninitialised,
    // so the next gameOver raises the stored count to 2 but sends nothing.
    a->OnDependencyStatus("unavailable");
    EXPECT_FALSE(a->analyticsInitialized);
    a->gameOver();
    EXPECT_TRUE(a->sent().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("gameOverCount"), 2);
}

TEST_F(Services, TheShippedImplementationOpensTheLeaderboardAndReportsThroughTheFacade) {
    auto* sdk = scene->CreateGameObject("Sdk")->AddComponent<OrvoSDK>();
    // Set before the first frame, because that frame builds the implementation from the template.
    sdk->orvoPrefab =
        Templates::Register("TestOrvoSDKV1", [](GameObject& g) { g.AddComponent<OrvoSDKV1>(); });
    Frames(1);
    auto* impl = dynamic_cast<OrvoSDKV1*>(sdk->implementation());
    ASSERT_NE(impl, nullptr);
    sdk->ReportScore("HighScore", 4200);
    sdk->ReportScore("Unknown", 99);  // maps to no board: nothing kept
    sdk->ReportScore("SurvivalHighScore", 900, 75.f);
    sdk->ReportScore("SurvivalHighScore", 0, 3.f);  // a game that scored nothing is not a best score
    // The facade's board names are turned into the configured ids, so the entries are looked up
    // under those ids and not under "HighScore".
    auto* local = dynamic_cast<LocalLeaderboard*>(impl->leaderboard.get());
    ASSERT_NE(local, nullptr);
    ASSERT_EQ(local->Entries(ServiceSettings::Get().highScoreLeaderboardId).size(), 1u);
    EXPECT_EQ(local->Entries(ServiceSettings::Get().highScoreLeaderboardId)[0].score, 4200);
    ASSERT_EQ(local->Entries(ServiceSettings::Get().survivalLeaderboardId).size(), 1u);
    EXPECT_EQ(local->Entries(ServiceSettings::Get().survivalLeaderboardId)[0].timeSurvived, 75.f);
    int shown = 0;
    // The hook is static but its lambda refers to local variables, so it is cleared right after
    // use. The ASSERT checks that could leave the test early all stand before this line.
    LocalLeaderboard::onShow = [&](const LocalLeaderboard& shownBoards) {
        EXPECT_EQ(&shownBoards, local);
        ++shown;
    };
    sdk->ShowLeaderboard();
    LocalLeaderboard::onShow = nullptr;
    EXPECT_EQ(shown, 1);
}
