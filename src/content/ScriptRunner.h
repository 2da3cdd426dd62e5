#pragma once

#include <string>
#include <vector>

#include "core/MyBehaviour.h"

// Plays a script against the game controller, one line per frame once the start-up has run:
//   OnClickMission_MenuScreen        press a handler (see GameControllerCommands)
//   wait 30                          let 30 frames pass
//   expect BRIEFING                  stop with exit code 1 unless the screen state is BRIEFING
//   expect player ACTION             the same for the tank's state
//   key Right down                   a key goes down (or "up"): Left, Right, Up, Down, Space, Return,
//                                    Escape, or a letter A .. Z
//   touch 1 began -4.5 -6            finger 1 lands (or "moved", "ended") at a world point
//   mouse down 2 3                   the left button goes down (or "up"; "move": the pointer moves)
//                                    at a world point
//   pad attach                       a gamepad is plugged in (SDL's virtual one; "detach" unplugs it)
//   pad axis leftx 1                 a stick axis, -1..1 with y up (leftx, lefty, rightx, righty)
//   pad button a down                a button goes down (or "up"): a, b, x, y, back, start, dpup, ...
//   # a comment                      blank lines and comments are skipped
// At the end of the script (or at the first failure) the game quits. The script is only read.
class ScriptRunner : public MyBehaviour {
public:
    // Reads the script; false after a log line when it can't be read.
    bool Load(const std::string& path);
    void Update() override;

    static inline bool failed = false;

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
    int waitFrames_ = 1;  // the game controller starts on the first frame
};
