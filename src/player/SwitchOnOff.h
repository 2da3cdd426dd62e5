#pragma once

#include "platform/Object.h"

// Activates or deactivates the linked component (a driver, a spawner); nothing when unset.
template <class T>
void SwitchOnOff(const Ref<T>& link, bool on) {
    T* t = link.get();
    if (!t) return;
    if (on) {
        t->Activate();
    } else {
        t->Deactivate();
    }
}
