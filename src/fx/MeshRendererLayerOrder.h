#pragma once

#include "core/MyBehaviour.h"
#include "platform/Object.h"

class Renderer;

// Sets a renderer's sorting order from the template (a world text or a particle system drawn above
// or below the sprites around it). Applied when the component wakes and whenever Configure() is called
// after a change.
class MeshRendererLayerOrder : public MyBehaviour {
public:
    Ref<Renderer> meshRenderer;  // none: the renderer on this object
    int order = 0;

    void Configure();
    void Awake() override { Configure(); }
};
