#pragma once

// Static facade over the tank's activity and controls.
class PlayerActivator {
public:
    // Selects control scheme `id` and stores it in the settings.
    static void OnClickChangeTouch(int id);
    // Switches the gun on and, outside the tutorial, every owned skill weapon.
    static void ActivateShoot();
    // Switches every weapon off.
    static void DeactivateShoot();
};
