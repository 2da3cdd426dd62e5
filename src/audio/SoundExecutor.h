#pragma once

#include "audio/Sound.h"
#include "components/BaseExecutor.h"
#include "components/MissingLink.h"
#include "platform/Object.h"

// Plays `sound` when executed. Without a sound it plays nothing (reported once until one is set).
class SoundExecutor : public BaseExecutor {
public:
    Ref<Sound> sound;

    void Execute() override;

private:
    MissingLink missing_;
};
