#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "platform/physics/Layers.h"

// A fresh scene with headless time for each test, and a capture of log lines.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Time::SetHeadless(true);
        Layers::Reset();
        // Whatever a test saves goes to a folder of its own, never the user's data folder.
        dataDir_ = TestFolder("scene");
        Storage::SetDataFolder(dataDir_.string());
        scene = std::make_unique<Scene>();
        Log::SetSink([this](std::string_view l) { logs.emplace_back(l); });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        scene.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene->Frame(Time::headlessFrameTime);
    }
    // `seconds` of frames at `framesPerSecond` (a whole number of frames, the last one rounded).
    void FramesAt(float framesPerSecond, float seconds) {
        int n = int(std::lround(seconds * framesPerSecond));
        for (int i = 0; i < n; ++i) scene->Frame(1.f / framesPerSecond);
    }
    bool Logged(std::string_view text) const {
        for (auto& l : logs)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::unique_ptr<Scene> scene;
    std::vector<std::string> logs;

private:
    std::filesystem::path dataDir_;
};
