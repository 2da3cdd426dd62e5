#pragma once

#include "platform/Component.h"

// How one element of a screen grows with the player's UI scale. An element of a screen without a rule
// grows about its anchor (see UIScale); this rule says otherwise.
class UIScaleRule : public Component {
public:
    enum class Mode {
        // Keeps its size and place (moved or scaled by its screen's code); the pieces that grow keep
        // clear of it.
        Fixed,
        // Keeps its size and place and may lie over the other pieces: a pointer, a warning that blinks
        // over play for a moment.
        Overlay,
        // A strip stretched across the screen: it grows about its anchor and lays its content out on a
        // strip the screen's width divided by the scale, so its corners stay in the screen's corners.
        Row,
    };
    Mode mode = Mode::Fixed;
    // Row: the narrowest strip (canvas units, before growing) its content still fits on side by side;
    // this limits how much its screen grows in a narrow window.
    float minWidth = 0;
};
