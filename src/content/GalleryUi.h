#pragma once

class Scene;

// Adds the UI part of the render gallery (panel, button, slider, joystick, Vietnamese text) to a scene
// built by BuildGalleryScene. Provided by the UI toolkit.
void AddGalleryUi(Scene& scene);
