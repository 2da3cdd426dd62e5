/*
 * Scrolls a row of sprite tiles endlessly in one direction and carries riders along by the same
 * step. Each frame Update hands the frame time to Scroll, which sends tiles that have left the
 * view to the tail of the row, drops finished riders and then shifts everything. Tiles are placed
 * by their world boxes, so scale and pivot are accounted for. ManualStart has to come first,
 * because the wrap test relies on the camera and view size it stores.
 */
#include "backgrounds/ScrollerController.h"

#include <algorithm>
#include <cmath>

#include "core/CameraInstance.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "toolkit/Helpers.h"

// The view size is copied here while the camera's position is read every frame, so a moved camera
// is followed at once but a resized view only after these copies are refreshed.
void ScrollerController::ManualStart() {
    camera = CameraInstance::camera();
    heightCamera = CameraInstance::cameraHeight();
    widthCamera = CameraInstance::cameraWidth();
}

// World centre and size of a tile. Scale is taken as absolute because a mirrored tile still covers
// a positive length. A tile 4 high with its pivot at the bottom (0) and standing at y 1 has its
// centre at 1 + 0.5 * 4 = 3. Without a sprite the size is zero and the centre is the position.
ScrollerController::Box ScrollerController::BoxOf(const SpriteRenderer& tile) {
    Vector3 scale = tile.transform->lossyScale();
    Vector2 size = tile.sprite ? tile.sprite->sizeUnits : Vector2{0, 0};
    size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    Vector2 pivot = tile.sprite ? tile.sprite->pivot : Vector2{0.5f, 0.5f};
    Vector3 p = tile.transform->position();
    return {{p.x + (0.5f - pivot.x) * size.x, p.y + (0.5f - pivot.y) * size.y}, size};
}

// Shifts the position by the distance between the wanted and the present centre, which keeps the
// pivot's offset intact; z becomes 0.
void ScrollerController::PlaceCentre(SpriteRenderer& tile, Vector2 centre) {
    Box box = BoxOf(tile);
    Vector3 p = tile.transform->position();
    tile.transform->SetPosition({p.x + centre.x - box.centre.x, p.y + centre.y - box.centre.y, 0});
}

void ScrollerController::SetSprite(Sprite* sprite) {
    if (!sprite) {
        Log::Line("Can't find sprite for " + Helpers::GoInfo(this));
        return;
    }
    for (const Ref<SpriteRenderer>& r : spriteRenderers)
        if (SpriteRenderer* tile = r.get()) tile->sprite = sprite;
    // Re-lay from the rearmost tile: each next one edge to edge after the previous, in row order.
    float back = scrollDirection == Direction::Left || scrollDirection == Direction::Down ? -1.f : 1.f;
    // This tile stays put as the anchor. It is the one furthest along the scroll direction, so the
    // others line up behind it: scrolling up with tiles 10 high and the anchor at y 20, they land
    // at 10, 0 and so on.
    SpriteRenderer* first = Extreme(back);
    if (!first) return;
    Box prev = BoxOf(*first);
    float overlap = scrollDirection == Direction::Left ? kLeftOverlap : 0;
    std::vector<SpriteRenderer*> order;
    for (const Ref<SpriteRenderer>& r : spriteRenderers)
        if (SpriteRenderer* tile = r.get(); tile && tile != first) order.push_back(tile);
    // Wrapping reorders the tiles on screen but not in the list, so the row order has to come from
    // their positions.
    std::sort(order.begin(), order.end(), [&](SpriteRenderer* a, SpriteRenderer* b) {
        Box ba = BoxOf(*a), bb = BoxOf(*b);
        float ka = horizontal() ? ba.centre.x : ba.centre.y, kb = horizontal() ? bb.centre.x : bb.centre.y;
        return back < 0 ? ka < kb : ka > kb;
    });
    for (SpriteRenderer* tile : order) {
        Box b = BoxOf(*tile);
        Vector2 c = prev.centre;
        if (horizontal())
            c.x += -back * (prev.size.x / 2 + b.size.x / 2 - overlap);
        else
            c.y += -back * (prev.size.y / 2 + b.size.y / 2);
        PlaceCentre(*tile, c);
        prev = BoxOf(*tile);
    }
}

// A rider listed twice would be moved twice per frame, hence the duplicate check.
void ScrollerController::AddTransform(Transform* rider) {
    if (!rider) return;
    for (const TransformRef& r : transformsList)
        if (r == rider) return;
    transformsList.emplace_back(rider);
}

// Distance after which the row repeats, taken from the first tile present, so it presumes tiles of
// equal size; 0 without tiles.
float ScrollerController::period() const {
    for (const Ref<SpriteRenderer>& r : spriteRenderers)
        if (SpriteRenderer* tile = r.get()) {
            Box b = BoxOf(*tile);
            return horizontal() ? b.size.x - (scrollDirection == Direction::Left ? kLeftOverlap : 0)
                                : b.size.y;
        }
    return 0;
}

SpriteRenderer* ScrollerController::Extreme(float sign) const {
    SpriteRenderer* best = nullptr;
    float bestKey = 0;
    for (const Ref<SpriteRenderer>& r : spriteRenderers) {
        SpriteRenderer* tile = r.get();
        if (!tile) continue;
        Box b = BoxOf(*tile);
        float key = sign * (horizontal() ? b.centre.x : b.centre.y);
        // Keys may be negative, so the first tile is accepted whatever its key; on a tie the
        // earlier one in the list stays.
        if (!best || key > bestKey) {
            best = tile;
            bestKey = key;
        }
    }
    return best;
}

// Moves a tile to the tail once its trailing edge is beyond the view by more than the margin.
// Scrolling up with the view at 0, 10 high and no margin, a tile 4 high at 7.5 has its lower edge
// at 5.5, past 5; with the last tile at -4 it goes to -4 - 2 - 2 = -8. The tail is looked up anew
// for each tile, so two wrapped in one frame queue up behind each other.
void ScrollerController::Wrap(SpriteRenderer& tile, Vector2 view) {
    Box t = BoxOf(tile);
    const float m = wrapMargin;
    SpriteRenderer* last = nullptr;
    Vector2 to;
    switch (scrollDirection) {
        case Direction::Up:
            if (t.centre.y - t.size.y / 2 <= view.y + heightCamera / 2 + m) return;
            if (!(last = Extreme(-1))) return;
            {
                Box l = BoxOf(*last);
                to = {l.centre.x, l.centre.y - l.size.y / 2 - t.size.y / 2};
            }
            break;
        case Direction::Down:
            if (t.centre.y + t.size.y / 2 >= view.y - heightCamera / 2 - m) return;
            if (!(last = Extreme(1))) return;
            {
                Box l = BoxOf(*last);
                to = {l.centre.x, l.centre.y + l.size.y / 2 + t.size.y / 2};
            }
            break;
        case Direction::Left:
            if (t.centre.x + t.size.x / 2 >= view.x - widthCamera / 2 - m) return;
            if (!(last = Extreme(1))) return;
            {
                Box l = BoxOf(*last);
                to = {l.centre.x + l.size.x / 2 + t.size.x / 2 - kLeftOverlap, l.centre.y};
            }
            break;
        case Direction::Right:
            if (t.centre.x - t.size.x / 2 <= view.x + widthCamera / 2 + m) return;
            if (!(last = Extreme(-1))) return;
            {
                Box l = BoxOf(*last);
                to = {l.centre.x - l.size.x / 2 - t.size.x / 2, l.centre.y};
            }
            break;
    }
    // A tile that is itself the last of the row stays where it is.
    if (last != &tile) PlaceCentre(tile, to);
}

Vector3 ScrollerController::Step(float v) const {
    switch (scrollDirection) {
        case Direction::Up:
            return {0, v, 0};
        case Direction::Down:
            return {0, -v, 0};
        case Direction::Left:
            return {-v, 0, 0};
        case Direction::Right:
            return {v, 0, 0};
    }
    return {};
}

void ScrollerController::Update() {
    Scroll(Time::deltaTime());
}

// Every tile is wrapped before any tile moves: a tile wrapped next to one that had already moved this
// frame would otherwise end up one step too close to it, and the row would jump at that seam.
void ScrollerController::Scroll(float dt) {
    if (!isActivating) return;
    Vector2 view{0, 0};
    if (Camera* cam = camera.get()) {
        Vector3 c = cam->transform->position();
        view = {c.x, c.y};
    }
    for (const Ref<SpriteRenderer>& r : spriteRenderers)
        if (SpriteRenderer* tile = r.get()) Wrap(*tile, view);
    // Riders that are gone or inactive leave the list for good and must be added again to ride.
    // The final loop depends on this, as it uses each rider without a null check.
    std::erase_if(transformsList, [](const TransformRef& r) {
        Transform* t = r.get();
        return !t || !t->gameObject->activeInHierarchy();
    });
    Vector3 d = Step(dt * scrollSpeed);
    if (d.x == 0 && d.y == 0) return;
    for (const Ref<SpriteRenderer>& r : spriteRenderers)
        if (SpriteRenderer* tile = r.get()) tile->transform->TranslateWorld(d);
    for (const TransformRef& r : transformsList) r.get()->TranslateWorld(d);
}
