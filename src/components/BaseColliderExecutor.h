#pragma once

#include "components/BaseInfo.h"

class Collider2D;

// Does one thing with the other party of a contact (`collider`, valid for the call only). The base does
// nothing.
class BaseColliderExecutor : public BaseInfo {
public:
    virtual void Execute(Collider2D* collider) { (void)collider; }
};
