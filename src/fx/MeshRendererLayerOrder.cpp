/*
 * Writes the configured order to the renderer, leaving it unchanged when none is found.
 */
#include "fx/MeshRendererLayerOrder.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "toolkit/Helpers.h"

void MeshRendererLayerOrder::Configure() {
    // The renderer found is kept, so later calls skip the search.
    if (!meshRenderer) meshRenderer = GetComponent<Renderer>();
    Renderer* r = meshRenderer.get();
    if (!r) {
        Log::Line("Can't find meshRenderer in " + Helpers::GoInfo(this));
        return;
    }
    r->sortingOrder = order;
}
