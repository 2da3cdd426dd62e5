#pragma once

#include "fx/TextMeshFloatingController.h"
#include "platform/Object.h"
#include "pool/PoolReuse.h"

// The pool notice of a floating text: every hand-out starts a new life of its controller.
class TextMeshFloatingReuse : public PoolReuse {
public:
    Ref<TextMeshFloatingController> testMeshFloatingController;

    void ExtraReuse() override;
};
