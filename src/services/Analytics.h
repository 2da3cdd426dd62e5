#pragma once

#include <string>
#include <vector>

// Named analytics events. Events are kept in memory (the desktop build sends them nowhere), so that the
// flow can be checked. Only the level start, completed and failed events are sent so far.
class Analytics {
public:
    static inline std::vector<std::string> sent;
    static void LevelStart(int level, const std::string& mode) { sent.push_back("level_start_" + mode + "_" + std::to_string(level)); }
    static void LevelFailed(int level, const std::string& mode) { sent.push_back("level_failed_" + mode + "_" + std::to_string(level)); }
    static void LevelCompleted(int level, const std::string& mode) {
        sent.push_back("level_completed_" + mode + "_" + std::to_string(level));
    }
};
