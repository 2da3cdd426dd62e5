/*
 * Plays the linked sound on execution, or reports the missing link.
 */
#include "audio/SoundExecutor.h"

void SoundExecutor::Execute() {
    Sound* s = sound.get();
    if (!s) {
        missing_.Report(this, "sound");
        return;
    }
    missing_.Found();
    s->Play();
}
