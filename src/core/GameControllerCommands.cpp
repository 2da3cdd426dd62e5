/*
 * Turns a line of text into a call on a game controller, through two tables of member function
 * pointers: one for handlers without an argument, one for handlers that take an int. Run cuts the
 * line at its first space, looks the name up in the first table and then in the second, and calls
 * the handler it finds on the controller it was given. The result tells only that a handler was
 * called: one that declines to act in the current state still counts as success.
 */
#include "core/GameControllerCommands.h"

#include <charconv>
#include <functional>
#include <unordered_map>

#include "core/GameController.h"

namespace {
using Plain = void (GameController::*)();
using WithId = void (GameController::*)(int);

// The table is built on the first call and shared by later ones. Its keys are views of string
// literals, which live as long as the program, so no key text is copied. A handler without an
// argument can be run by name only if it is listed here, and the lookup is exact, case included.
const std::unordered_map<std::string_view, Plain>& PlainCommands() {
    static const std::unordered_map<std::string_view, Plain> m = {
        {"OnClickMission_MenuScreen", &GameController::OnClickMission_MenuScreen},
        {"OnClickSurvival_MenuScreen", &GameController::OnClickSurvival_MenuScreen},
        {"OnClickOption_MenuScreen", &GameController::OnClickOption_MenuScreen},
        {"OnClickLeaderboard_MenuScreen", &GameController::OnClickLeaderboard_MenuScreen},
        {"OnClickClose_LeaderboardScreen", &GameController::OnClickClose_LeaderboardScreen},
        {"OnClickContinue_ContinuePopUpScreen", &GameController::OnClickContinue_ContinuePopUpScreen},
        {"OnClickNewGame_ContinuePopUpScreen", &GameController::OnClickNewGame_ContinuePopUpScreen},
        {"OnClickCancel_ContinuePopUpScreen", &GameController::OnClickCancel_ContinuePopUpScreen},
        {"OnClickQuit_ConfirmScreen", &GameController::OnClickQuit_ConfirmScreen},
        {"OnClickCancel_ConfirmScreen", &GameController::OnClickCancel_ConfirmScreen},
        {"OnClickSkip_InGameScreen", &GameController::OnClickSkip_InGameScreen},
        {"OnClickGo_ShopScreen", &GameController::OnClickGo_ShopScreen},
        {"OnClickMain_ShopScreen", &GameController::OnClickMain_ShopScreen},
        {"OnClickOk_ShopWarningScreen", &GameController::OnClickOk_ShopWarningScreen},
        {"OnClickGo_BriefingScreen", &GameController::OnClickGo_BriefingScreen},
        {"OnClickBack_BriefingScreen", &GameController::OnClickBack_BriefingScreen},
        {"OnClickMenu_InGameScreen", &GameController::OnClickMenu_InGameScreen},
        {"OnClickBomb_InGameScreen", &GameController::OnClickBomb_InGameScreen},
        {"OnClickOption_PauseScreen", &GameController::OnClickOption_PauseScreen},
        {"OnClickMenu_PauseScreen", &GameController::OnClickMenu_PauseScreen},
        {"OnClickResume_PauseScreen", &GameController::OnClickResume_PauseScreen},
        {"OnClickOk_OptionScreen", &GameController::OnClickOk_OptionScreen},
        {"OnClickRate_OptionScreen", &GameController::OnClickRate_OptionScreen},
        {"OnClickAccessibility_OptionScreen", &GameController::OnClickAccessibility_OptionScreen},
        {"OnClickBack_AccessibilityScreen", &GameController::OnClickBack_AccessibilityScreen},
        {"OnClickBindings_OptionScreen", &GameController::OnClickBindings_OptionScreen},
        {"OnClickBack_BindingsScreen", &GameController::OnClickBack_BindingsScreen},
        {"OnClickQuit_GameOverScreen", &GameController::OnClickQuit_GameOverScreen},
        {"OnClickRetry_GameOverScreen", &GameController::OnClickRetry_GameOverScreen},
        {"OnClickContinue_FinishLevelScreen", &GameController::OnClickContinue_FinishLevelScreen},
        {"OnClickMain_EndScreen", &GameController::OnClickMain_EndScreen},
        {"OnClickLater_RatingScreen", &GameController::OnClickLater_RatingScreen},
        {"OnClickRate_RatingScreen", &GameController::OnClickRate_RatingScreen},
        {"OnGameShopWarning", &GameController::OnGameShopWarning},
        {"CurrentLevelFinished", &GameController::CurrentLevelFinished},
        {"OnGameOver", &GameController::OnGameOver},
        {"TutorialEnded", &GameController::TutorialEnded},
    };
    return m;
}

// Handlers listed here receive the parsed number as it is; Run checks only that it is a whole
// number, so range checks belong to the handler.
const std::unordered_map<std::string_view, WithId>& IdCommands() {
    static const std::unordered_map<std::string_view, WithId> m = {
        {"OnClickChangeTouch_OptionScreen", &GameController::OnClickChangeTouch_OptionScreen},
        {"OnClickChangeLanguage_OptionScreen", &GameController::OnClickChangeLanguage_OptionScreen},
        {"OnClickAnalyticsFile_OptionScreen", &GameController::OnClickAnalyticsFile_OptionScreen},
        {"OnClickReplay_EndScreen", &GameController::OnClickReplay_EndScreen},
    };
    return m;
}
}  // namespace

bool GameControllerCommands::Run(GameController& gc, std::string_view line, std::string& error) {
    // Without a space the position is npos, and substr(0, npos) then takes the whole line as the
    // name.
    size_t space = line.find(' ');
    std::string_view name = line.substr(0, space);
    // "OnClickReplay_EndScreen 2" gives the argument "2". A single trailing space gives an empty
    // argument, so "OnGameOver " still runs, while a second space becomes part of the argument.
    std::string_view arg = space == std::string_view::npos ? std::string_view{} : line.substr(space + 1);
    if (auto it = PlainCommands().find(name); it != PlainCommands().end()) {
        if (!arg.empty()) {
            error = std::string(name) + " takes no argument";
            return false;
        }
        (gc.*(it->second))();
        return true;
    }
    if (auto it = IdCommands().find(name); it != IdCommands().end()) {
        int id = 0;
        // from_chars skips no spaces and takes no plus sign, but accepts a minus. For "2x" it
        // stops at the x, so the end pointer test refuses it; a number too large for int is
        // refused through the error code.
        auto r = std::from_chars(arg.data(), arg.data() + arg.size(), id);
        if (arg.empty() || r.ec != std::errc() || r.ptr != arg.data() + arg.size()) {
            error = std::string(name) + " needs a whole number";
            return false;
        }
        (gc.*(it->second))(id);
        return true;
    }
    // An empty line ends here too, with an empty name. The error text is written only on failure,
    // so after a success it still holds whatever the caller had in it.
    error = "unknown command: " + std::string(name);
    return false;
}
