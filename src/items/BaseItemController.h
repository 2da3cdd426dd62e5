#pragma once

#include "core/MyBehaviour.h"

class Collider2D;

// A power-up released by a dropper. The tank touching it triggers Affect(), then Die().
class BaseItemController : public MyBehaviour {
public:
    // Called by the dropper when it lets the item go.
    virtual void ManualStart() {}
    void OnTriggerEnter2D(Collider2D* other) override;
    // What picking the item up does; the base plays the pick-up sound and effect.
    virtual void Affect();
    // Leaves the level's item list and destroys the item.
    virtual void Die();

protected:
    virtual void OnContact(Collider2D* other);
};
