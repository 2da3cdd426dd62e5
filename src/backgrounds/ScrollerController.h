#pragma once

#include <vector>

#include "core/MyBehaviour.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "toolkit/TransformRef.h"

class Camera;
class SpriteRenderer;
struct Sprite;

// Scrolls a row (or column) of picture tiles laid edge to edge and wraps each tile to the far end of the
// row once it has left the screen, so the row seems endless. Riders (track marks, ground effects) move
// by the same distance as the tiles. Scrolls only while activated.
class ScrollerController : public MyBehaviour {
public:
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };
    // A tile wrapped to the right end of a left-scrolling row overlaps its neighbour by this much, so
    // no hairline shows at the seam: a rasterised tile's edge column is part transparent, so the overlap
    // must cover a few pixels at any window size (0.04 units is 2 pixels on a 1080 x 1920 screen).
    static constexpr float kLeftOverlap = 0.04f;

    std::vector<Ref<SpriteRenderer>> spriteRenderers;  // the tiles, in the order they were laid
    Direction scrollDirection = Direction::Left;
    float scrollSpeed = 0;  // world units per second
    float heightCamera = 0, widthCamera = 0;
    Ref<Camera> camera;
    bool isActivating = false;
    std::vector<TransformRef> transformsList;
    // How far past the screen edge a tile must be before it wraps. The shaking camera may swing from
    // one side to the other between the check and the next frame, so this must be at least twice the
    // shake radius; the row then never shows its end.
    float wrapMargin = 0.75f;

    // Copies the scene camera and its visible size.
    void ManualStart();
    // Gives every tile `sprite` and lays the tiles edge to edge again from the first one along the
    // scroll axis (pictures of another size would otherwise leave gaps). Null is logged and ignored.
    void SetSprite(Sprite* sprite);
    void Activate() { isActivating = true; }
    void Deactivate() { isActivating = false; }
    // Adds a rider unless it is already listed.
    void AddTransform(Transform* rider);

    void Update() override;
    // One step of scrolling over `dt` seconds: wrap the tiles that have left the screen, then move
    // tiles and riders. Does nothing while off.
    void Scroll(float dt);
    // The world distance between the starts of two neighbouring tiles (tile length less any overlap).
    float period() const;

private:
    struct Box {
        Vector2 centre, size;
    };
    static Box BoxOf(const SpriteRenderer& tile);
    static void PlaceCentre(SpriteRenderer& tile, Vector2 centre);
    void Wrap(SpriteRenderer& tile, Vector2 view);
    // The tile furthest along `axis` (+1 or -1) on the scroll axis, first one found winning ties.
    SpriteRenderer* Extreme(float sign) const;
    Vector3 Step(float distance) const;
    bool horizontal() const {
        return scrollDirection == Direction::Left || scrollDirection == Direction::Right;
    }
};
