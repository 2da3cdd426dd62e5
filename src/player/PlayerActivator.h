#pragma once

class Joystick;
class TransformController;

// Static companion of the tank: switches its weapons on and off, answers whether it may shoot, and
// selects the control scheme.
class PlayerActivator {
public:
    static constexpr int kSchemeCount = 3;

    // Switches the gun on and, outside the tutorial, every owned skill weapon.
    static void ActivateShoot();
    // Switches every weapon off; a laser pulse stops at its next frame.
    static void DeactivateShoot();
    // The player is aiming (the current gun driver's condition), the game is in play or the tutorial,
    // and the mega laser is not firing.
    static bool CanShoot();
    // The player is aiming and the game is in play.
    static bool CanShootMegaLaser();

    // Selects control scheme `id` (1..3; anything else, after a log line, selects 1), keeping active
    // whichever of the movement and gun drivers were active, and stores it in the settings.
    static void OnClickChangeTouch(int id);
    // Shows or hides the on-screen joysticks of scheme `id`; selecting also makes its two drivers the
    // tank's current ones.
    static void SetActiveControlObject(int id, bool activate);
    // Centres and releases the three on-screen sticks.
    static void ResetJoysticks();

    // The movement and gun drivers of scheme `id`, or none.
    static TransformController* MovementDriver(int id);
    static TransformController* GunDriver(int id);
    // The stick a driver's condition reads, or none.
    static Joystick* JoystickOf(TransformController* driver);
};
