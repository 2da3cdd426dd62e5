/*
 * Reads the command line in one left-to-right pass, then checks the combinations of options that
 * can only be judged once all of them are known, and last fills in what a bench run fixes. Options
 * write into the caller's record as they are met, so after a failure it holds whatever came before
 * the bad one. Defaults outside the accepted ranges, and separate flags where no such value
 * exists, tell "not given" from "given".
 */
#include "platform/Options.h"

#include <cstring>

#include "platform/CharConv.h"

namespace {
// Accepts the text only when the conversion succeeds and stops exactly at its end, so "12x" is
// refused rather than read as 12. Empty text is refused too.
template <class T>
bool ParseNumber(const char* s, T& out) {
    const char* end = s + std::strlen(s);
    auto r = CharConv::FromChars(s, end, out);
    return r.ec == std::errc() && r.ptr == end && end != s;
}
}  // namespace

// Adjacent string pieces join into one literal, which lets the conditional block slip its line
// into the middle. A new option needs a line here as well as a branch in ParseOptions.
const char* UsageText() {
    return "Usage: flakstorm [options]\n"
           "  --headless            run without a window or sound device\n"
           "  --frames N            run N frames, then exit with a one-line summary\n"
           "  --seed S              seed of the random generator (default 1)\n"
           "  --data-dir DIR        folder for settings and progress (default: the user's data folder)\n"
           "  --scene NAME          game (default), gallery, effects, backgrounds, enemies, wave, tank, "
           "skills or boss-KIND\n"
           "  --screenshot FILE     write a PNG of the frame given by the following --at\n"
           "  --at FRAME            frame number for the preceding --screenshot\n"
           "  --script FILE         press the game's buttons from a script file, one per line\n"
           "  --autoplay            a bot plays the game through its screens and controls\n"
           "  --missions N          with --autoplay: stop once N missions have ended\n"
           "  --survival            with --autoplay: play survival games\n"
           "  --reaction S          with --autoplay: the bot decides only every S seconds (a human pace)\n"
           "  --profile NAME        with --autoplay: the bot plays with a player's limits, novice or "
           "skilled\n"
           "  --fps N               run at N frames a second (10 to 1000; the game plays the same at any)\n"
           "  --bench               a fixed headless bot run; prints frame times and peak memory\n"
           "  --record FILE         write what is played (by you or the bot) to a replay file\n"
           "  --replay FILE         play a replay file back (with a window or headless) and check it\n"
           "  --motion-bench        prints how evenly a plane at constant speed is drawn at the --fps rate\n"
           "  --no-draw             with --headless: draw only the frames a screenshot needs\n"
           "  --fullscreen          open in full screen (remembered for the next start)\n"
           "  --windowed            open in a window (remembered for the next start)\n"
#ifdef FLAKSTORM_DEVELOPMENT
           "  --debug               show the debug overlay and the test panel\n"
#endif
           "  --help                show this text\n"
           "  --version             show the version\n";
}

// Expects `error` to be empty on entry: the branches below write their own message only when it
// is, so old text would hide the real cause. A repeated option overwrites its earlier value,
// except --screenshot, which adds another shot.
bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument whatever it looks like, so "--script --bench" names a file
        // "--bench". Advancing i keeps the loop from reading the value as an option.
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) {
                error = "missing value for " + a;
                return false;
            }
            v = argv[++i];
            return true;
        };
        // Stays null when no value follows, which is why the messages below test it before
        // building a string.
        const char* v = nullptr;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            // The order matters: ParseNumber must not see a null v. Negative counts are refused,
            // so -1 keeps meaning that no limit was given, while 0 is accepted.
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) {
                // Keeps the more exact "missing value" message when the lambda has already set
                // one.
                if (error.empty()) error = "bad value for --frames: " + std::string(v ? v : "");
                return false;
            }
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) {
                if (error.empty()) error = "bad value for --seed: " + std::string(v ? v : "");
                return false;
            }
            // The default seed is also 1, so the value alone cannot show whether --seed was used;
            // the replay and bench rules below need to know.
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!value(v) || !*v) {
                if (error.empty()) error = "bad value for --data-dir";
                return false;
            }
            o.dataDir = v;
        } else if (a == "--scene") {
            // The game checks the name against its scenes (and lists them when it is unknown).
            if (!value(v)) return false;
            o.scene = v;
        } else if (a == "--screenshot") {
            if (!value(v) || !*v) {
                if (error.empty()) error = "bad value for --screenshot";
                return false;
            }
            // The shot keeps frame 0 unless an --at follows it.
            o.screenshots.push_back({v, 0});
        } else if (a == "--at") {
            long f = 0;
            // Applies to the latest shot only: "--screenshot a.png --at 30 --screenshot b.png --at
            // 90" pairs 30 with a.png and 90 with b.png. Parsing into a local leaves the shot
            // alone when the number is bad.
            if (!value(v) || !ParseNumber(v, f) || f < 0 || o.screenshots.empty()) {
                if (error.empty()) error = "--at needs a frame number after a --screenshot";
                return false;
            }
            o.screenshots.back().frame = f;
        } else if (a == "--script") {
            if (!value(v) || !*v) {
                if (error.empty()) error = "bad value for --script";
                return false;
            }
            o.script = v;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--missions") {
            // At least 1, because 0 means "not given" in the checks after the loop.
            if (!value(v) || !ParseNumber(v, o.missions) || o.missions < 1) {
                if (error.empty()) error = "bad value for --missions: " + std::string(v ? v : "");
                return false;
            }
        } else if (a == "--survival") {
            o.survival = true;
        } else if (a == "--reaction") {
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused as well.
            if (!value(v) || !ParseNumber(v, o.reaction) || !(o.reaction >= 0 && o.reaction <= 5)) {
                if (error.empty()) error = "bad value for --reaction: " + std::string(v ? v : "");
                return false;
            }
            // 0 is a valid reaction time as well as the default, so only this flag shows that the
            // option was used.
            o.reactionGiven = true;
        } else if (a == "--profile") {
            if (!value(v) || !*v) {
                if (error.empty()) error = "bad value for --profile";
                return false;
            }
            o.profile = v;
        } else if (a == "--fps") {
            if (!value(v) || !ParseNumber(v, o.fps) || o.fps < 10 || o.fps > 1000) {
                if (error.empty()) error = "bad value for --fps (10 to 1000): " + std::string(v ? v : "");
                return false;
            }
        } else if (a == "--record" || a == "--replay") {
            if (!value(v) || !*v) {
                if (error.empty()) error = "bad value for " + a;
                return false;
            }
            (a == "--record" ? o.recordFile : o.replayFile) = v;
        } else if (a == "--motion-bench") {
            o.motionBench = true;
        } else if (a == "--bench") {
            o.bench = true;
        } else if (a == "--no-draw") {
            o.noDraw = true;
        } else if (a == "--fullscreen") {
            // Shares one field with --windowed, so the later of the two wins; with neither it
            // stays -1.
            o.fullscreen = 1;
        } else if (a == "--windowed") {
            o.fullscreen = 0;
#ifdef FLAKSTORM_DEVELOPMENT
        } else if (a == "--debug") {
            // In builds without this branch, --debug ends up as an unknown option.
            o.debug = true;
#endif
        } else if (a == "--help" || a == "-h") {
            // Only sets the flag; parsing goes on, so a bad option after --help still fails.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            error = "unknown option: " + a;
            return false;
        }
    }
    // Checked after the loop so that the options may come in any order. --bench passes because it
    // turns autoplay on below.
    if ((o.missions > 0 || o.survival || o.reactionGiven || !o.profile.empty()) && !o.autoplay && !o.bench) {
        error = "--missions, --survival, --reaction and --profile go with --autoplay";
        return false;
    }
    // The scene is compared by value, so an explicit "--scene game" is allowed.
    if (!o.replayFile.empty() && (o.autoplay || o.bench || o.seedGiven || !o.script.empty() ||
                                  !o.recordFile.empty() || !o.dataDir.empty() || o.scene != "game")) {
        error =
            "--replay takes its seed and save from the file: not with --autoplay, --bench, --seed, --script, "
            "--record, --data-dir or --scene";
        return false;
    }
    if (o.noDraw && (!o.headless || o.bench)) {
        error = "--no-draw goes with --headless and not with --bench";
        return false;
    }
    // Runs after the checks above, so they judge what the user typed and not the values forced
    // here.
    if (o.bench) {
        // Always the same run: headless, seeded, played by the bot, a fixed length unless given.
        o.headless = true;
        o.autoplay = true;
        if (!o.seedGiven) o.seed = 1;
        // Mission 1 from a first start (the bench runs in a fresh data folder unless given one) to the end
        // of its boss fight and its results, where the bot ends the run; the cap only stops a stuck run.
        if (o.missions == 0) o.missions = 1;
        // A given --frames replaces this cap, even 0. At 60 frames a second, 12000 frames last 200
        // seconds.
        if (o.frames < 0) o.frames = 12000;
    }
    return true;
}
