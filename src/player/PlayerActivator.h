#pragma once

// Static facade over the tank's activity and controls.
class PlayerActivator {
public:
    // Selects control scheme `id` and stores it in the settings.
    static void OnClickChangeTouch(int id);
};
