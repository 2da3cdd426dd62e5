#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/Layers.h"

class Collider2D;

// Where the colliders stand, for trigger pairing and for ray and point queries: one Box2D dynamic AABB
// tree per layer and kind (trigger or solid), so that a question names the layers it cares about before
// any box is looked at. A pair of colliders is only ever looked for between layers that interact and
// never between two solid colliders (solid contacts are Box2D's own).
//
// Every collider the physics knows (enabled or not: whether it takes part is asked per candidate) has a
// leaf in the tree of its layer and kind, holding a box grown a little beyond its shape (and ahead of its
// motion), so that most steps leave the tree as it is. Candidates come in the trees' order; callers
// that deliver anything sort them first, so the trees' shape never shows in what the game sees.
class TriggerBroadphase {
public:
    // Puts `c` in the tree of its layer and kind with its current tight box (min, max), moving it there
    // when its layer or kind changed. A collider on no valid layer has no leaf.
    void Place(Collider2D* c, b2AABB box);
    void Remove(Collider2D* c);

    // Every two colliders on interacting layers, at least one a trigger, whose tight boxes overlap, each
    // pair once (appended to `out`).
    void PairCandidates(std::vector<std::pair<Collider2D*, Collider2D*>>& out) const;

    // The colliders on layers of `layerMask` whose leaf box meets `box` (appended to `out`).
    void Query(uint32_t layerMask, const b2AABB& box, std::vector<Collider2D*>& out) const;
    // The colliders on layers of `layerMask` whose leaf box the segment crosses (appended to `out`).
    void RayCast(uint32_t layerMask, const b2RayCastInput& ray, std::vector<Collider2D*>& out) const;
    // The colliders with a leaf on layers of `layerMask` (appended to `out`).
    void Members(uint32_t layerMask, std::vector<Collider2D*>& out) const;

private:
    static constexpr int kTrees = Layers::kCount * 2;  // layer * 2 + (trigger ? 1 : 0)
    struct Tree {
        b2DynamicTree tree;
        std::vector<Collider2D*> members;
    };
    static int TreeOf(int layer, bool trigger) { return layer * 2 + (trigger ? 1 : 0); }
    using Pairs = std::vector<std::pair<Collider2D*, Collider2D*>>;
    // Candidates of every member of `from` in the tree of `to` (two different trees).
    static void Cross(const Tree& from, const Tree& to, Pairs& out);
    // Candidates within one tree, each pair once.
    static void Within(const Tree& tree, Pairs& out);

    static b2AABB TightBox(const Collider2D& c);
    static bool TightOverlap(const Collider2D& a, const b2AABB& b);
    struct PairWith;

    // Made on first use: most layers never hold a collider.
    std::array<std::unique_ptr<Tree>, kTrees> trees_;
};
