#include "platform/physics/TriggerBroadphase.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace {
// World units a collider may move in a step for its leaf to reach ahead of it.
constexpr float kMaxPredicted = 0.5f;

bool Valid(int layer) {
    return layer >= 0 && layer < Layers::kCount;
}

// Collects every leaf a tree query meets.
struct Collect {
    const b2DynamicTree* tree;
    std::vector<Collider2D*>* out;
    bool QueryCallback(int32 proxy) {
        out->push_back(static_cast<Collider2D*>(tree->GetUserData(proxy)));
        return true;
    }
    float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
        out->push_back(static_cast<Collider2D*>(tree->GetUserData(proxy)));
        return input.maxFraction;  // go on, unclipped: every hit is wanted
    }
};

}  // namespace

bool TriggerBroadphase::TightOverlap(const Collider2D& a, const b2AABB& b) {
    return !(b.lowerBound.x > a.boxMax_.x || b.upperBound.x < a.boxMin_.x || b.lowerBound.y > a.boxMax_.y ||
             b.upperBound.y < a.boxMin_.y);
}

b2AABB TriggerBroadphase::TightBox(const Collider2D& c) {
    b2AABB box;
    box.lowerBound = {c.boxMin_.x, c.boxMin_.y};
    box.upperBound = {c.boxMax_.x, c.boxMax_.y};
    return box;
}

struct TriggerBroadphase::PairWith {
    const b2DynamicTree* tree;
    Collider2D* probe;
    b2AABB probeBox;
    bool onlyLater;  // within one tree: each pair once, from the member listed first
    std::vector<std::pair<Collider2D*, Collider2D*>>* out;
    bool QueryCallback(int32 proxy) {
        auto* other = static_cast<Collider2D*>(tree->GetUserData(proxy));
        if (other == probe || (onlyLater && other->memberIndex_ < probe->memberIndex_)) return true;
        if (TightOverlap(*other, probeBox)) out->push_back({probe, other});
        return true;
    }
};

void TriggerBroadphase::Place(Collider2D* c, b2AABB box) {
    // The leaf's box reaches ahead of the motion since the last step, so that a steady mover stays inside
    // it for a few steps; a jump (a teleport, a pooled object handed out elsewhere) predicts nothing.
    b2Vec2 moved = box.lowerBound - b2Vec2(c->boxMin_.x, c->boxMin_.y);
    if (moved.LengthSquared() > kMaxPredicted * kMaxPredicted) moved.SetZero();
    c->boxMin_ = {box.lowerBound.x, box.lowerBound.y};
    c->boxMax_ = {box.upperBound.x, box.upperBound.y};
    const int layer = c->gameObject->layer;
    const int want = Valid(layer) ? TreeOf(layer, c->isTrigger) : -1;
    if (c->proxy_ >= 0 && c->proxyTree_ == want) {
        trees_[size_t(want)]->tree.MoveProxy(c->proxy_, box, moved);
        return;
    }
    Remove(c);
    if (want < 0) return;
    if (!trees_[size_t(want)]) trees_[size_t(want)] = std::make_unique<Tree>();
    Tree& t = *trees_[size_t(want)];
    c->proxy_ = t.tree.CreateProxy(box, c);
    c->proxyTree_ = want;
    c->memberIndex_ = int(t.members.size());
    t.members.push_back(c);
}

void TriggerBroadphase::Remove(Collider2D* c) {
    if (c->proxy_ < 0) return;
    Tree& t = *trees_[size_t(c->proxyTree_)];
    t.tree.DestroyProxy(c->proxy_);
    Collider2D* last = t.members.back();
    t.members[size_t(c->memberIndex_)] = last;
    last->memberIndex_ = c->memberIndex_;
    t.members.pop_back();
    c->proxy_ = c->proxyTree_ = c->memberIndex_ = -1;
}

void TriggerBroadphase::Cross(const Tree& from, const Tree& to, Pairs& out) {
    // The fewer members ask the larger tree: a few players' boxes against thousands of bullets cost a
    // few queries, not thousands.
    const Tree& asking = from.members.size() <= to.members.size() ? from : to;
    const Tree& asked = &asking == &from ? to : from;
    for (Collider2D* c : asking.members) {
        PairWith q{&asked.tree, c, TightBox(*c), false, &out};
        asked.tree.Query(&q, q.probeBox);
    }
}

void TriggerBroadphase::Within(const Tree& tree, Pairs& out) {
    for (Collider2D* c : tree.members) {
        PairWith q{&tree.tree, c, TightBox(*c), true, &out};
        tree.tree.Query(&q, q.probeBox);
    }
}

void TriggerBroadphase::PairCandidates(Pairs& out) const {
    auto filled = [this](int index) -> const Tree* {
        const Tree* t = trees_[size_t(index)].get();
        return t && !t->members.empty() ? t : nullptr;
    };
    for (int la = 0; la < Layers::kCount; ++la) {
        const Tree* aTrig = filled(TreeOf(la, true));
        const Tree* aSolid = filled(TreeOf(la, false));
        if (!aTrig && !aSolid) continue;
        for (int lb = la; lb < Layers::kCount; ++lb) {
            if (!Layers::Interact(la, lb)) continue;
            const Tree* bTrig = filled(TreeOf(lb, true));
            const Tree* bSolid = filled(TreeOf(lb, false));
            // Two solid colliders never make a trigger contact.
            if (la == lb) {
                if (aTrig) Within(*aTrig, out);
                if (aTrig && aSolid) Cross(*aTrig, *aSolid, out);
                continue;
            }
            if (aTrig && bTrig) Cross(*aTrig, *bTrig, out);
            if (aTrig && bSolid) Cross(*aTrig, *bSolid, out);
            if (aSolid && bTrig) Cross(*aSolid, *bTrig, out);
        }
    }
}

void TriggerBroadphase::Query(uint32_t layerMask, const b2AABB& box, std::vector<Collider2D*>& out) const {
    for (int i = 0; i < kTrees; ++i)
        if (const Tree* t = trees_[size_t(i)].get(); t && ((layerMask >> (i / 2)) & 1u)) {
            Collect q{&t->tree, &out};
            t->tree.Query(&q, box);
        }
}

void TriggerBroadphase::RayCast(uint32_t layerMask, const b2RayCastInput& ray,
                                std::vector<Collider2D*>& out) const {
    for (int i = 0; i < kTrees; ++i)
        if (const Tree* t = trees_[size_t(i)].get(); t && ((layerMask >> (i / 2)) & 1u)) {
            Collect q{&t->tree, &out};
            t->tree.RayCast(&q, ray);
        }
}

void TriggerBroadphase::Members(uint32_t layerMask, std::vector<Collider2D*>& out) const {
    for (int i = 0; i < kTrees; ++i)
        if (const Tree* t = trees_[size_t(i)].get(); t && ((layerMask >> (i / 2)) & 1u))
            out.insert(out.end(), t->members.begin(), t->members.end());
}
