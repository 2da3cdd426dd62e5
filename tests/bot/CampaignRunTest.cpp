#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../platform/SceneFixture.h"
#include "bot/AutoPlayer.h"
#include "bot/BotProfile.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "data/BaseGameStatsController.h"
#include "data/Progress.h"
#include "platform/JsonRecord.h"
#include "platform/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/Layers.h"

namespace {
constexpr int kMissions = 20;

// The seed of the long runs: FLAKSTORM_SEED when set (scripts/balance_runs.py plays several), else 1.
uint32_t SeedFromEnvironment() {
    const char* text = std::getenv("FLAKSTORM_SEED");
    return text && *text ? uint32_t(std::strtoul(text, nullptr, 10)) : 1u;
}

struct MissionResult {
    int mission = 0;
    bool won = false;
    int score = 0, kills = 0, spawned = 0, livesLost = 0;
    float time = 0;
};

// Reads a line of the mission log ("mission N: won, score S, kills K of T, lives lost L, time T s").
bool ParseMissionLine(const std::string& line, MissionResult& r) {
    char outcome[8] = {};
    int n =
        std::sscanf(line.c_str(), "mission %d: %7[a-z], score %d, kills %d of %d, lives lost %d, time %f s",
                    &r.mission, outcome, &r.score, &r.kills, &r.spawned, &r.livesLost, &r.time);
    r.won = std::string(outcome) == "won";
    return n == 7;
}

// The progress of a player about to play mission `index` (0-based): the campaign's default shield and
// bomb, every skill point handed out so far spent as the shop's automatic spending does it, and one
// upgrade level per two missions cleared (the bot's whole campaign ends with nine), gun rays first, then
// damage, rate and speed in turn.
Progress PreparedProgress(int index) {
    Progress p;
    p.Reset();
    p.unlockedLevelId = index;
    for (int points = Progress::SkillPoints(index), i = 0; points > 0 && i < Progress::kSkillCount; ++i) {
        int level = std::min(points, Progress::kMaxSkillLevel);
        p.skills[size_t(i)] = level;
        points -= level;
    }
    int* upgrades[] = {&p.bulletRaysLevel, &p.bulletDamageLevel, &p.bulletRateLevel, &p.tankSpeedLevel};
    for (int k = 0; k < index / 2; ++k) {
        int& level = *upgrades[k % 4];
        level = std::min(level + 1, Progress::kMaxUpgradeLevel);
    }
    return p;
}
}  // namespace

// Builds the game scene anew for each run, as a fresh start of the game does.
class CampaignRunTest : public SceneTest {
protected:
    void WriteData(const Progress* progress) {
        BaseGameStatsController::Config config;
        config.hideTutorial = true;
        ASSERT_TRUE(Storage::WriteFile(Storage::DataFolder() + "/config.json", JsonRecord::Write(config)));
        if (progress) {
            ASSERT_TRUE(
                Storage::WriteFile(Storage::DataFolder() + "/progress.json", JsonRecord::Write(*progress)));
        }
    }
    AutoPlayer* StartGame(uint32_t seed) {
        scene.reset();
        Time::Reset();
        Time::SetHeadless(true);
        Layers::Reset();
        Random::InitState(seed);
        GameController::missionLog.clear();
        scene = std::make_unique<Scene>();
        Input::Install(*scene);
        BuildGameScene(*scene);
        return scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    }
    // Plays one mission from the prepared progress of `index`; the bot stops in the shop or at game over.
    // With `profile`, the bot plays with that profile's human limits.
    MissionResult PlayPreparedMission(int index, uint32_t seed, const char* profile = nullptr) {
        Progress prepared = PreparedProgress(index);
        WriteData(&prepared);
        AutoPlayer* bot = StartGame(seed);
        bot->missionsToPlay = 1;
        bot->seed = seed;
        if (profile) {
            const BotProfile* limits = BotProfile::Find(profile);
            EXPECT_NE(limits, nullptr) << profile;
            if (limits) limits->ApplyTo(*bot);
        }
        for (int frame = 0; frame < 60 * 900 && bot->enabled(); ++frame) Frames(1);
        MissionResult r;
        GameController* gc = scene->FindObjectOfType<GameController>();
        EXPECT_FALSE(bot->enabled()) << "mission " << index + 1 << " did not end in 900 s, state "
                                     << (gc ? int(gc->state) : -1) << ", last pressed " << bot->lastPressed();
        EXPECT_EQ(GameController::missionLog.size(), 1u) << "mission " << index + 1;
        if (!GameController::missionLog.empty()) {
            EXPECT_TRUE(ParseMissionLine(GameController::missionLog.back(), r))
                << GameController::missionLog.back();
        }
        EXPECT_EQ(r.mission, index + 1);
        return r;
    }
};

TEST(PreparedProgress, SpendsThePointsOfTheMissionsPlayedInSkillOrderAndHoldsTheirUpgrades) {
    EXPECT_EQ(PreparedProgress(0).skills, (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(PreparedProgress(4).skills, (std::vector<int>{3, 1, 0, 0, 0, 0}));
    EXPECT_EQ(PreparedProgress(19).skills, (std::vector<int>{3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(PreparedProgress(19).unlockedLevelId, 19);
    // Upgrades: one level per two missions cleared, rays first.
    Progress five = PreparedProgress(5);
    EXPECT_EQ((std::vector<int>{five.bulletRaysLevel, five.bulletDamageLevel, five.bulletRateLevel,
                                five.tankSpeedLevel}),
              (std::vector<int>{1, 1, 0, 0}));
    Progress last = PreparedProgress(19);
    EXPECT_EQ((std::vector<int>{last.bulletRaysLevel, last.bulletDamageLevel, last.bulletRateLevel,
                                last.tankSpeedLevel}),
              (std::vector<int>{3, 2, 2, 2}));
}

// One boss fight from the middle of the campaign, from a prepared save: the skills in play, the tutorial
// hidden, the shop passed through as a returning player would.
TEST_F(CampaignRunTest, TheBotWinsAPreparedMidCampaignMission) {
    MissionResult r = PlayPreparedMission(5, 1);
    EXPECT_TRUE(r.won);
    EXPECT_GT(r.score, 0);
    EXPECT_GE(r.time, 76.f);  // at least the mission's length
    Progress saved;
    std::string text;
    ASSERT_TRUE(Storage::ReadFile(Storage::DataFolder() + "/progress.json", text));
    ASSERT_TRUE(JsonRecord::Read(text, saved));
    EXPECT_EQ(saved.unlockedLevelId, 6);
}

// The bot with a player's limits (its aim error drawn from its own generator) still plays a mission the
// same way for the same seed, so the balance table can be measured again; and each profile it names
// exists with its limits set.
TEST_F(CampaignRunTest, TheHumanLikeBotPlaysAMissionAlikeForTheSameSeed) {
    for (const char* name : {"novice", "skilled"}) {
        const BotProfile* p = BotProfile::Find(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_GT(p->reactionTime, 0) << name;
        EXPECT_GT(p->noticeDelay, 0) << name;
        EXPECT_GT(p->aimSpread, 0) << name;
        EXPECT_GT(p->mindChangeTime, 0) << name;
    }
    EXPECT_EQ(BotProfile::Find("expert"), nullptr);
    const uint32_t seed = SeedFromEnvironment();
    MissionResult a = PlayPreparedMission(1, seed, "novice");
    std::string first = GameController::missionLog.empty() ? "" : GameController::missionLog.back();
    MissionResult b = PlayPreparedMission(1, seed, "novice");
    std::string second = GameController::missionLog.empty() ? "" : GameController::missionLog.back();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    EXPECT_EQ(a.kills, b.kills);
}

// Every boss fight of the campaign to its end, each from the save a player would have on reaching it.
TEST_F(CampaignRunTest, Long_TheBotWinsEveryMissionFromAPreparedSave) {
    for (int index = 0; index < kMissions; ++index) {
        MissionResult r = PlayPreparedMission(index, SeedFromEnvironment());
        std::printf("mission %d: %s, score %d, kills %d of %d, lives lost %d, time %.0f s\n", r.mission,
                    r.won ? "won" : "lost", r.score, r.kills, r.spawned, r.livesLost, double(r.time));
        EXPECT_TRUE(r.won) << "mission " << index + 1;
    }
}

// The campaign from an empty data folder to the end screen: the bot skips the tutorial, spends its points
// in the shop after each mission and retries a lost one, as a player would.
TEST_F(CampaignRunTest, Long_TheBotPlaysTheWholeCampaignToTheEndScreen) {
    AutoPlayer* bot = StartGame(SeedFromEnvironment());
    bot->retryAfterGameOver = true;
    GameController* gc = scene->FindObjectOfType<GameController>();
    ASSERT_NE(gc, nullptr);
    // A guard against a run that never ends, not a target: the campaign plays in about 58 minutes, and a
    // retried mission (which the run allows) adds three or four more.
    const int frameLimit = 60 * 60 * 75;  // an hour and a quarter of game time
    int frame = 0;
    for (; frame < frameLimit && gc->state != GameController::State::END; ++frame) Frames(1);
    std::string played;
    for (const std::string& line : GameController::missionLog) played += "\n" + line;
    ASSERT_EQ(gc->state, GameController::State::END)
        << "the campaign did not end in an hour and a quarter of play; " << GameController::missionLog.size()
        << " missions played, the last ones:" << played.substr(played.size() > 600 ? played.size() - 600 : 0);

    int won = 0, lost = 0;
    for (const std::string& line : GameController::missionLog) {
        MissionResult r;
        ASSERT_TRUE(ParseMissionLine(line, r)) << line;
        (r.won ? won : lost) += 1;
        std::printf("%s\n", line.c_str());
    }
    EXPECT_EQ(won, kMissions);
    std::printf("the campaign: %d missions won, %d lost, %.0f s of play\n", won, lost, double(Time::time()));
    Progress saved;
    std::string text;
    ASSERT_TRUE(Storage::ReadFile(Storage::DataFolder() + "/progress.json", text));
    ASSERT_TRUE(JsonRecord::Read(text, saved));
    // The last mission stays open for replay; every skill point earned is spent.
    EXPECT_EQ(saved.unlockedLevelId, kMissions - 1);
    EXPECT_EQ(saved.SumSkill(), Progress::SkillPoints(kMissions));
    // Stored as finished, with its totals for the end screen.
    EXPECT_TRUE(saved.campaignFinished);
    EXPECT_GT(saved.totalKills, 20 * 20);
    EXPECT_GT(saved.totalSeconds, 20 * 60);
}
