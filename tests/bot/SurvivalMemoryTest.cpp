#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "../platform/render/RenderFixture.h"
#include "bot/AutoPlayer.h"
#include "content/GameLayers.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "data/BaseGameStatsController.h"
#include "platform/JsonRecord.h"
#include "platform/Random.h"
#include "platform/input/Input.h"

namespace {
// Resident memory of this process in MB (0 when /proc can't be read).
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
}  // namespace

class SurvivalMemoryTest : public RenderTest {};

// An hour of one survival game played by the bot, the tank kept from harm so that the game lasts the hour,
// drawn twice a second (texts lay out when drawn): resident memory, sampled every game minute, stays flat
// once the pools and caches have filled in the first minutes.
TEST_F(SurvivalMemoryTest, Long_AnHourOfSurvivalKeepsMemoryFlat) {
    Log::SetSink([](std::string_view) {});  // an hour of log lines would be memory of the test's own
    BaseGameStatsController::Config config;
    config.hideTutorial = true;
    ASSERT_TRUE(Storage::WriteFile(Storage::DataFolder() + "/config.json", JsonRecord::Write(config)));
    Random::InitState(1);
    GameController::missionLog.clear();
    Input::Install(*scene);
    BuildGameScene(*scene);
    // Nothing of the enemy's touches the tank; it still picks up items.
    Layers::IgnoreLayerCollision(GameLayers::kPlayer, GameLayers::kEnemy);
    Layers::IgnoreLayerCollision(GameLayers::kPlayer, GameLayers::kEnemyBullet);
    auto* bot = scene->CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->survival = true;
    bot->missionsToPlay = 1;
    GameController* gc = scene->FindObjectOfType<GameController>();
    ASSERT_NE(gc, nullptr);

    constexpr int kMinute = 60 * 60;  // frames of 1/60 s
    std::vector<double> curve;
    for (int frame = 0; frame < 61 * kMinute; ++frame) {
        Frames(1);
        if (frame % 30 == 0) Draw();
        if (frame % kMinute == 0) curve.push_back(ResidentMb());
    }
    EXPECT_TRUE(GameController::missionLog.empty())
        << "the game ended: " << GameController::missionLog.front();
    EXPECT_EQ(gc->state, GameController::State::INGAME);
    std::printf("resident MB by game minute:");
    for (size_t m = 0; m < curve.size(); ++m) std::printf(" %zu:%.1f", m, curve[m]);
    std::printf("\n");
    ASSERT_EQ(curve.size(), 61u);
    // From the tenth minute to the sixtieth: under 2 MB more (today's fault was 0.3 MB a minute, 15 MB).
    EXPECT_LT(curve[60] - curve[10], 2.0) << "grew from " << curve[10] << " MB to " << curve[60] << " MB";
}
