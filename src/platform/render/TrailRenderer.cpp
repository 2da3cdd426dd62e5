/*
 * Keeps a moving object's recent positions in a ring and draws them as a ribbon. LateUpdate drops
 * points that are too old and then may add one; Draw reads them from newest to oldest, puts the
 * object's drawn position in front while emitting, and passes the result to DrawStrip.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Strip.h"
#include "platform/render/WorldView.h"

// At least two slots, as a ribbon needs two points and the ring arithmetic divides by the size.
TrailRenderer::TrailRenderer(int capacity) : ring_(size_t(std::max(capacity, 2))) {}

void TrailRenderer::Clear() {
    count_ = 0;
    head_ = 0;
}

// Adding n keeps the index from going negative: with 4 slots and head_ 1, point 3 is (-2 + 4) % 4
// = slot 2.
const TrailRenderer::Point& TrailRenderer::At(int i) const {
    int n = int(ring_.size());
    return ring_[size_t(((head_ - i) % n + n) % n)];
}

Vector3 TrailRenderer::GetPosition(int i) const {
    if (i < 0 || i >= count_) return {};
    return At(i).pos;
}

void TrailRenderer::Push(Vector2 p, float now) {
    int n = int(ring_.size());
    head_ = count_ == 0 ? 0 : (head_ + 1) % n;
    ring_[size_t(head_)] = {p, now};
    if (count_ < n) ++count_;  // a full ring overwrites its oldest point
}

// Points are stored in order of time, so the oldest is at the end and lowering count_ is enough to
// drop it.
void TrailRenderer::DropOld(float now) {
    while (count_ > 0 && now - At(count_ - 1).born > time) --count_;
}

void TrailRenderer::LateUpdate() {
    float now = Time::time();
    DropOld(now);
    if (!emitting) return;
    Vector2 p = transform->position();
    // The empty test comes first because At(0) holds no live point then.
    if (count_ == 0 || (p - At(0).pos).magnitude() >= minVertexDistance) Push(p, now);
}

void TrailRenderer::Draw(RenderBatch& batch, const WorldView& view) {
    if (count_ == 0 || time <= 0 || material.color.a <= 0) return;
    float now = Time::time();
    Transform::Affine drawn = drawnMatrix();
    // Stored points lag by up to minVertexDistance; this closes the gap to the object.
    Vector2 head = emitting ? Vector2{drawn.tx, drawn.ty} : At(0).pos;
    bool withHead = emitting && (head - At(0).pos).magnitude() > 1e-4f;
    int total = count_ + (withHead ? 1 : 0);
    if (total < 2) return;
    StripPoint* pts = StripScratch(total);
    const Color tint = material.color;
    float length = 0;
    Vector2 prev{};
    for (int i = 0; i < total; ++i) {
        Vector2 w;
        float age;
        if (withHead && i == 0) {
            w = head;
            age = 0;
        } else {
            const Point& p = At(withHead ? i - 1 : i);
            w = p.pos;
            age = now - p.born;
        }
        if (i > 0) length += (w - prev).magnitude();
        prev = w;
        float t = Mathf::Clamp01(age / time);
        Color c = colorGradient.Evaluate(t);
        pts[i].pos = view.ToPixel(w);
        pts[i].color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        pts[i].halfWidth =
            std::max(Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier, 0.f) * 0.5f * view.ppu;
        // Holds the world distance from the head until the total is known.
        pts[i].u = length;
    }
    // Distances 0, 1 and 4 become 0, 0.25 and 1, so a texture scale of 3 repeats the picture three
    // times over the whole trail. A zero length, with all points in one place, is not divided by.
    for (int i = 0; i < total; ++i)
        pts[i].u =
            (length > 0 ? pts[i].u / length : 0) * material.mainTextureScale.x + material.mainTextureOffset.x;
    DrawStrip(batch, pts, total, material.mainTexture, material.blend);
}
