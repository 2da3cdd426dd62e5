#pragma once

#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

// A ribbon through a list of points. Width runs from startWidth to endWidth and colour follows
// colorGradient, both over the normalised length of the line. A material texture repeats along the line
// by its tiling and scrolls by its offset (in repeats).
class LineRenderer : public Renderer {
public:
    enum class TextureMode {
        Stretch,  // u goes 0..1 over the whole line, then tiling and offset
        Tile      // u is the distance in world units, then tiling and offset
    };

    bool useWorldSpace = true;           // false: points are in the object's local space
    bool loop = false;                   // joins the last point back to the first
    float startWidth = 1, endWidth = 1;  // world units
    float widthMultiplier = 1;
    Gradient colorGradient;
    TextureMode textureMode = TextureMode::Stretch;

    int positionCount() const { return int(positions_.size()); }
    // New points are placed at the origin; growing allocates, shrinking keeps the capacity.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions);
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }
    // A two-key gradient from `start` to `end`.
    void SetColors(Color start, Color end) { colorGradient = Gradient::TwoColors(start, end); }

    void Draw(RenderBatch& batch, const WorldView& view) override;

private:
    std::vector<Vector3> positions_;
};
