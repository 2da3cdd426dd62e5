#pragma once

#include <functional>
#include <utility>
#include <vector>

// A list of callbacks fired by a UI element (a button's onClick, a slider's onValueChanged). Listeners
// run in the order they were added; one added or removed while the event fires takes effect next time.
// Listeners that act on other objects should hold Refs to them and check them.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Answers an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        for (size_t i = 0; i < listeners_.size(); ++i)
            if (listeners_[i].first == id) {
                listeners_.erase(listeners_.begin() + long(i));
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        // A copy, so that listeners may change the list.
        std::vector<std::pair<int, Listener>> now = listeners_;
        for (auto& l : now)
            if (l.second) l.second(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};
