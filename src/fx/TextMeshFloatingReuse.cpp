/*
 * Passes each pool hand-out on to the linked text controller by calling its Reuse().
 */
#include "fx/TextMeshFloatingReuse.h"

#include "platform/Log.h"

void TextMeshFloatingReuse::ExtraReuse() {
    if (TextMeshFloatingController* c = testMeshFloatingController.get())
        c->Reuse();
    else
        Log::Line("Can't find testMeshFloatingController in " + name());
}
