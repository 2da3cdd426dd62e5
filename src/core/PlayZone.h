#pragma once

// World coordinates of the visible screen edges, measured once at start-up. With the camera centred on
// the origin, left = -right and bottom = -top.
struct PlayZone {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
};
