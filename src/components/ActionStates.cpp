/*
 * Builds the table once, then dispatches by name: Apply finds the target state, runs the old
 * state's exit action and then the new one's entry action. Both lookups use maps, and `current`
 * points into `states`, so an entry must not be erased while it is current. The constructor
 * selects the first state without running its "INSTATE" action.
 */
#include "components/ActionStates.h"

#include "platform/Log.h"

ActionStates::ActionState::ActionState(std::string _state, const std::vector<std::string>& _actions)
    : state(std::move(_state)) {
    Add(std::string(INSTATE));
    Add(std::string(OUTSTATE));
    for (const std::string& a : _actions) Add(a);
}

void ActionStates::ActionState::Add(const std::string& action) {
    if (actions.count(action)) {
        Log::Line("Action listed twice, skipped: " + state + ": " + action);
        return;
    }
    // The callback owns a copy of the text because this entry is built as a temporary and then
    // moved into `states`; capturing `this` would dangle.
    std::string line = state + ": " + action;
    actions.emplace(action, [line] { Log::Line(line); });
}

Helpers::Void& ActionStates::ActionState::operator[](std::string_view action) {
    if (auto it = actions.find(action); it != actions.end()) return it->second;
    Log::Line("Can't find " + state + ": " + std::string(action));
    // Emptied on each miss, so a callback assigned through an earlier unknown name is not handed
    // out again.
    scratch_ = nullptr;
    return scratch_;
}

void ActionStates::ActionState::Run(std::string_view action) {
    auto it = actions.find(action);
    if (it == actions.end()) {
        Log::Line("Can't find " + state + ": " + std::string(action));
        return;
    }
    if (it->second) it->second();
}

ActionStates::ActionStates(const std::vector<std::string>& _states,
                           const std::vector<std::string>& _actions) {
    for (const std::string& s : _states) {
        if (states.count(s)) {
            Log::Line("State listed twice, skipped: " + s);
            continue;
        }
        ActionState& added = states.emplace(s, ActionState(s, _actions)).first->second;
        if (!current) current = &added;
    }
    if (!current) Log::Line("Can't find any state for ActionStates");
}

ActionStates::ActionState& ActionStates::operator[](std::string_view _state) {
    if (auto it = states.find(_state); it != states.end()) return it->second;
    Log::Line("Can't find state " + std::string(_state));
    scratch_ = ActionState();
    return scratch_;
}

void ActionStates::Apply(std::string_view _state) {
    auto it = states.find(_state);
    if (it == states.end()) {
        Log::Line("Can't find state " + std::string(_state));
        return;
    }
    // With A current, Apply("B") runs A's "OUTSTATE" while `current` is still A, then B's
    // "INSTATE" with `current` already B.
    if (current) current->Run(OUTSTATE);
    current = &it->second;
    current->Run(INSTATE);
}
