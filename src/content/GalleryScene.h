#pragma once

class Scene;

// The render gallery (`--scene gallery`): the camera, sprites in several sorting orders, a particle
// burst, a scrolling laser, a moving trail, a line gradient, animated parts and world text, with the UI
// toolkit's widgets on top. Used to look at the art and the renderers in screenshots.
void BuildGalleryScene(Scene& scene);
