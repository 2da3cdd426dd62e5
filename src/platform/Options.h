#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The command line of the executable.
struct Options {
    bool headless = false;
    long frames = -1;  // -1: run until quit
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string dataDir;
    std::string scene = "game";  // "game" or another of SceneCatalog::Names(); main checks it
    struct Shot {
        std::string file;
        long frame = 0;
    };
    std::vector<Shot> screenshots;
    std::string script;
    // -1: as the window was last time; 0: windowed; 1: full screen.
    int fullscreen = -1;
    // Development builds: show the debug overlay and the test panel.
    bool debug = false;
    // A bot plays through the real screens and input.
    bool autoplay = false;
    // With autoplay: end the run once this many missions have ended (0: play on).
    int missions = 0;
    // With autoplay: play survival games instead of the campaign.
    bool survival = false;
    // With autoplay: seconds between two of the bot's decisions (0: every frame).
    float reaction = 0;
    bool reactionGiven = false;
    // With autoplay: a named set of human limits for the bot (empty: none; the bot checks the name).
    std::string profile;
    // Frames a second the loop runs at (0: the display's rate, 60 headless). The game's simulation steps
    // stay at 1/60 s whatever it is; only drawing follows it.
    int fps = 0;
    // A fixed, seeded headless bot run that prints frame-time percentiles and peak memory.
    bool bench = false;
    // Writes what the player (or the bot) did to this file / plays such a file back and checks it.
    std::string recordFile, replayFile;
    // Prints how evenly a plane at constant speed is drawn at the --fps rate, then exits.
    bool motionBench = false;
    // Headless: draw only the frames a screenshot needs (long bot runs that only want the log).
    bool noDraw = false;
    bool help = false;
    bool version = false;
};

// Parses argv. On a bad option or value returns false and sets `error`.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* UsageText();
