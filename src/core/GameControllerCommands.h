#pragma once

#include <string>
#include <string_view>

class GameController;

// Presses the game controller's handlers by name ("OnClickMission_MenuScreen",
// "OnClickChangeTouch_OptionScreen 2", or the level's reports "CurrentLevelFinished", "OnGameOver",
// "TutorialEnded"), so scripts and tests walk the state machine the way the screens do.
namespace GameControllerCommands {
// Runs one command line. False (and `error` set) for an unknown name or a bad argument.
bool Run(GameController& gc, std::string_view line, std::string& error);
}  // namespace GameControllerCommands
