#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Helpers.h"

// A table of named states, each with named callbacks; changing state runs the old state's "OUTSTATE" action
// and then the new one's "INSTATE" action. Every action starts as a callback that logs "STATE: ACTION", for
// the owner to replace with its real work. Unknown state or action names are logged and skipped.
class ActionStates {
public:
    static constexpr std::string_view INSTATE = "INSTATE";
    static constexpr std::string_view OUTSTATE = "OUTSTATE";

    class ActionState {
    public:
        std::string state;
        std::map<std::string, Helpers::Void, std::less<>> actions;

        ActionState() = default;
        // Actions "INSTATE", "OUTSTATE" and then `_actions`; a repeated name (or one of the two fixed ones)
        // is logged and skipped.
        ActionState(std::string _state, const std::vector<std::string>& _actions);

        // The callback of an action, to read or replace. An unknown name logs and answers a scratch slot
        // that nothing runs.
        Helpers::Void& operator[](std::string_view action);
        // Runs an action; an unknown or emptied one is skipped (unknown names are logged).
        void Run(std::string_view action);

    private:
        void Add(const std::string& action);
        Helpers::Void scratch_;
    };

    // The current state, none only when the table was built without states.
    ActionState* current = nullptr;
    std::map<std::string, ActionState, std::less<>> states;

    // One state per name of `_states`, in order, each with the actions `_actions`; starts in the first.
    // A repeated state name is logged and skipped; an empty list is logged and leaves no current state.
    ActionStates(const std::vector<std::string>& _states, const std::vector<std::string>& _actions);
    ActionStates(const ActionStates&) = delete;
    ActionStates& operator=(const ActionStates&) = delete;

    // A state's entry, to read or replace. An unknown name logs and answers a scratch state.
    ActionState& operator[](std::string_view _state);
    // Runs the current state's exit action, makes `_state` current and runs its entry action. Applying the
    // current state runs its exit and then its entry. An unknown name is logged and changes nothing.
    void Apply(std::string_view _state);

private:
    ActionState scratch_;
};
