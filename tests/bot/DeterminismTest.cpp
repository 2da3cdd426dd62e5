#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../platform/SceneFixture.h"
#include "bot/AutoPlayer.h"
#include "content/SceneBuilder.h"
#include "core/GameController.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/input/Input.h"
#include "platform/input/Replay.h"

namespace {
// The first step at which two runs' state hashes differ, or -1 when they agree (as far as both go,
// and in length).
long FirstParting(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return long(i) + 1;
    return a.size() == b.size() ? -1 : long(std::min(a.size(), b.size())) + 1;
}
}  // namespace

// Mission 1 played by the bot from a fresh save, recorded, and played again: twice by the bot in one
// process, and from the recording without the bot at other frame rates. Each step's state hash is kept,
// so that a failure names the first step where two runs part.
class Determinism : public SceneTest {
protected:
    struct Run {
        std::vector<uint64_t> hashes;  // the state at the start of each step
        std::vector<std::string> missions;
    };
    // A fresh start from a save with the tutorial hidden. `bot` plays; otherwise `replay` (loaded) does.
    // `frame` is the frame time; `disturbAt` draws one random number more at that step (a run that
    // parts from the others there).
    Run Play(bool bot, Replay* replay, float frame, long disturbAt = -1) {
        std::filesystem::path folder = TestFolder("determinism") / std::to_string(++runs_);
        std::filesystem::create_directories(folder);
        Storage::SetDataFolder(folder.string());
        if (replay && replay->playing()) {
            std::string error;
            EXPECT_TRUE(replay->PrepareSave(folder.string(), error)) << error;
        } else {
            EXPECT_TRUE(Storage::WriteFile(folder.string() + "/config.json", "{\"hideTutorial\": true}"));
        }
        if (replay && !replay->playing()) {
            std::string error;
            EXPECT_TRUE(
                replay->BeginRecording((folder / "run.rpl").string(), 7, error, AutoPlayer::kReplayOfTheBot))
                << error;
        }
        scene.reset();
        Time::Reset();
        Time::SetHeadless(true);
        Layers::Reset();
        Random::InitState(replay && replay->playing() ? replay->seed() : 7);
        GameController::missionLog.clear();
        scene = std::make_unique<Scene>();
        Input::Install(*scene);
        BuildGameScene(*scene);
        AutoPlayer* player = nullptr;
        if (bot) {
            GameObject* g = scene->CreateGameObject("AutoPlayer");
            g->standIn = true;
            player = g->AddComponent<AutoPlayer>();
            player->missionsToPlay = 1;
        }
        if (replay && replay->playing()) AutoPlayer::PrepareReplay(replay->flags());
        if (replay) replay->Install(*scene);
        Run run;
        scene->stepBeginHooks.push_back([&] {
            run.hashes.push_back(scene->StateHash());
            if (long(Time::stepCount()) == disturbAt) Random::NextUInt();
        });
        for (int f = 0; f < int(400 / frame); ++f) {
            if (player && !player->enabled()) break;
            if (replay && replay->done()) break;
            scene->Frame(frame);
        }
        run.missions = GameController::missionLog;
        return run;
    }
    int runs_ = 0;
};

TEST_F(Determinism, TheSameSeedPlaysTheSameStepByStepAndARecordingReplaysItAtAnyFrameRate) {
    Replay recording;
    Run first = Play(true, &recording, 1.f / 60);
    std::string report;
    ASSERT_TRUE(recording.Finish(*scene, report)) << report;
    ASSERT_EQ(first.missions.size(), 1u);
    ASSERT_GT(first.hashes.size(), 60u * 60);  // a whole mission: over a minute of steps

    Run second = Play(true, nullptr, 1.f / 60);
    EXPECT_EQ(FirstParting(first.hashes, second.hashes), -1) << "a second run of the seed parts at that step";
    EXPECT_EQ(second.missions, first.missions);

    std::string file = (TestFolder("determinism") / "1" / "run.rpl").string();
    for (float frame : {1.f / 30, 1.f / 144}) {
        SCOPED_TRACE(1 / frame);
        Replay playback;
        std::string error;
        ASSERT_TRUE(playback.Load(file, error)) << error;
        Run replayed = Play(false, &playback, frame);
        bool same = playback.Finish(*scene, report);
        EXPECT_TRUE(same) << report;
        EXPECT_EQ(FirstParting(first.hashes, replayed.hashes), -1) << "the replay parts at that step";
        EXPECT_EQ(replayed.missions, first.missions);
    }
    Application::TakeRestartRequest();
}

TEST_F(Determinism, ARunThatPartsIsCaughtAtTheStepItParts) {
    // The same seed with one random draw more at step 1800: the runs agree to it and part right after.
    Replay recording;
    Run first = Play(true, &recording, 1.f / 60);
    std::string report;
    ASSERT_TRUE(recording.Finish(*scene, report)) << report;
    Run disturbed = Play(true, nullptr, 1.f / 60, 1800);
    EXPECT_EQ(FirstParting(first.hashes, disturbed.hashes), 1801);

    // The recording played back with that draw added is caught at the next hash, which names the span of
    // steps the parting lies in.
    Replay playback;
    std::string error;
    ASSERT_TRUE(playback.Load((TestFolder("determinism") / "1" / "run.rpl").string(), error)) << error;
    Play(false, &playback, 1.f / 60, 1800);
    EXPECT_FALSE(playback.Finish(*scene, report));
    EXPECT_NE(report.find("between steps 1741 and 1800"), std::string::npos) << report;
    Application::TakeRestartRequest();
}
