// The floating texts: the score over a destroyed enemy and the text over the tank.
#include "content/ArtPalette.h"
#include "content/EffectTemplateParts.h"
#include "content/EffectTemplates.h"
#include "fx/TextMeshFloatingController.h"
#include "fx/TextMeshFloatingReuse.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/render/TextMesh.h"

using namespace ArtPalette;

namespace EffectTemplates {
namespace {
constexpr int kTextOrder = 60;

// Adds the parts both templates share and returns the controller so the caller can set timing and
// motion. The text is created first because the controller keeps a pointer to it, and the reuse
// component comes last because it needs the controller.
TextMeshFloatingController* FloatingText(GameObject& root, float size, Color color) {
    auto* text = root.AddComponent<TextMesh>();
    text->font = FontFace::Display;
    text->characterSize = size;
    text->color = color;
    text->outlineWidth = 0.14f;
    text->outlineColor = kInk;
    text->sortingOrder = kTextOrder;
    auto* c = root.AddComponent<TextMeshFloatingController>();
    c->textMeshText = text;
    c->pool = true;
    root.AddComponent<TextMeshFloatingReuse>()->testMeshFloatingController = c;
    return c;
}

void FloatingScore(GameObject& root) {
    TextMeshFloatingController* c = FloatingText(root, 0.62f, kFireHighlight);
    c->time = 0.9f;
    c->fadeOutTime = 0.35f;
    c->translate = true;
    // Moves 1.3 units straight up; x and z stay put.
    c->translateDistance = {0, 1.3f, 0};
}

// Starts on the tank and rises above it; the game controller turns its flashing on.
void PlayerFloatingText(GameObject& root) {
    TextMeshFloatingController* c = FloatingText(root, 0.6f, kEnergyHighlight);
    root.GetComponent<TextMesh>()->anchor = TextAnchor::LowerCenter;
    c->time = 1.4f;
    c->fadeOutTime = 0.4f;
    c->translate = true;
    c->translateDistance = {0, 2.2f, 0};
    c->a = kEnergyHighlight;
    c->b = kFireHighlight;
    c->keepInView = true;  // the tank drives to within a unit of either side
}
}  // namespace

void RegisterFloatingTextTemplates() {
    // The builders are handed over as functions, not called here; the key is what ties a template
    // to its builder.
    Templates::Register(kFloatingScore, FloatingScore);
    Templates::Register(kPlayerFloatingText, PlayerFloatingText);
}
}  // namespace EffectTemplates
