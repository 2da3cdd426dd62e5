#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/render/DrawnPose.h"
#include "platform/render/Material.h"

class RenderBatch;
struct WorldView;

// Base of everything drawn in the world. A renderer is in the draw registry exactly while it is enabled
// on an active object; the render pass walks the registry by sortingOrder, then creation order, without
// searching the scene.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    int sortingOrder = 0;
    Material material;

    // Appends this renderer's geometry to the batch (called by the render pass only).
    virtual void Draw(RenderBatch& batch, const WorldView& view) = 0;

    uint64_t creationSerial() const { return serial_; }

    // The world matrix to draw with: blended from the pose before the frame's last step (DrawnPose).
    Transform::Affine drawnMatrix() const { return drawnPose_.Blend(*transform); }
    void RecordDrawnPose() { drawnPose_.Record(*transform); }

    void OnEnable() final;
    void OnDisable() final;

    // Every registered renderer, in draw order after SortRegistry().
    static const std::vector<Renderer*>& registry();
    static void SortRegistry();

protected:
    // Run after the renderer joins / leaves the draw registry.
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}

private:
    void Unregister();
    uint64_t serial_;
    DrawnPose drawnPose_;
    int registryIndex_ = -1;
};
