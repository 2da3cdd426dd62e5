#pragma once

#include <cstdint>

enum class InputDevice : uint8_t;
class GameObject;
class Joystick;
class TransformController;

// Static companion of the tank: switches its weapons on and off, answers whether it may shoot, and
// selects the control scheme.
class PlayerActivator {
public:
    // Schemes: 1 two sticks, 2 direct touch, 3 one stick, 4 keyboard and mouse.
    static constexpr int kSchemeCount = 4;
    static constexpr int kDesktopScheme = 4;

    // Switches the gun on and, outside the tutorial, every owned skill weapon.
    static void ActivateShoot();
    // Switches every weapon off; a laser pulse stops at its next frame.
    static void DeactivateShoot();
    // The player is aiming (the current gun driver's condition), the game is in play or the tutorial,
    // and the mega laser is not firing.
    static bool CanShoot();
    // The player is aiming and the game is in play.
    static bool CanShootMegaLaser();

    // The player chooses scheme `id` (the options): selected, stored, and kept whatever device is used.
    static void OnClickChangeTouch(int id);
    // The player leaves the choice to the game again: the scheme follows the device in use.
    static void OnClickAutoScheme();
    // Selects control scheme `id` (1..4; anything else, after a log line, selects 1), keeping active
    // whichever of the movement and gun drivers were active; stores nothing. Answers the id selected.
    static int SelectScheme(int id);
    // The scheme for a device: keyboard and mouse 4, a gamepad 1 (two sticks), a finger 1 unless
    // `otherwise` (the scheme in use) is 4, which it plays too; `otherwise` for none yet.
    static int SchemeForDevice(InputDevice device, int otherwise);
    // The player's choice when there is one, else the device in use's scheme (`otherwise` before any).
    static int SchemeInUse(int otherwise);
    // Shows or hides the on-screen joysticks of scheme `id`; selecting also makes its two drivers the
    // tank's current ones.
    static void SetActiveControlObject(int id, bool activate);
    // The objects shown while scheme `id` is selected (sticks, the pointer area), none where absent.
    static void ControlObjects(int id, GameObject* out[2]);
    // Centres and releases the three on-screen sticks.
    static void ResetJoysticks();

    // The movement and gun drivers of scheme `id`, or none.
    static TransformController* MovementDriver(int id);
    static TransformController* GunDriver(int id);
    // The stick a driver's condition reads, or none.
    static Joystick* JoystickOf(TransformController* driver);
};
