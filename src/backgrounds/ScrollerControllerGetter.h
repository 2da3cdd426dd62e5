#pragma once

#include "core/MyBehaviour.h"

class ScrollerController;

// Hands a tile scroller to components that have no direct link to it. The base hands none.
class BaseScrollerControllerGetter : public MyBehaviour {
public:
    virtual ScrollerController* Get() { return nullptr; }
};

// The game controller's ground scroller (the layer the tank drives on).
class GroundScrollerGetter : public BaseScrollerControllerGetter {
public:
    ScrollerController* Get() override;
};
