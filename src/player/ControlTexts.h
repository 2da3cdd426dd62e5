#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class InputDevice : uint8_t;
enum class KeyCode : uint8_t;
enum class PadButton : uint8_t;

// The localisation keys that name the controls of a scheme as played with a device: the options'
// summary line and the tutorial's instructions. A device not known yet reads as the keyboard.
class ControlTexts {
public:
    // The one-line summary of scheme `scheme`'s controls on `device`; with keys (or buttons) the player
    // bound, a pointer to the page that lists them.
    static const char* HelpKey(int scheme, InputDevice device);
    // The tutorial's instruction for a task ("TUTORIAL0" drive right, "TUTORIAL1" drive back,
    // "TUTORIAL2" aim and fire, "TUTORIAL3" the bomb) with that scheme and device.
    static std::string TutorialKey(const std::string& task, int scheme, InputDevice device);
    // The tutorial's line for `key` (an answer of TutorialKey) in the current language. When the player
    // bound other keys (or buttons) than those the line names, its "KEY BOUND" form names the bound ones.
    static std::string TutorialText(const std::string& key);

    // Keys and gamepad buttons as their caps read ("LEFT / A", "RB"); "-" for none.
    static std::string KeysLabel(const std::vector<KeyCode>& keys);
    static std::string PadsLabel(const std::vector<PadButton>& pads);
};
