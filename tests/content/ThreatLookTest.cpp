#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "../platform/SceneFixture.h"
#include "content/BossTemplates.h"
#include "content/EffectTemplates.h"
#include "content/EnemyTemplates.h"
#include "fx/ThreatPalette.h"
#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

// What the player must tell apart at a glance is told apart by outline, not by colour alone: every enemy
// projectile is rimmed in white outside its ink, while the tank's own shots and the warnings end in ink.
// Measured on the pictures themselves: the outermost ring of opaque pixels, as drawn.
namespace {
struct Edge {
    float luminance = 0;  // mean over the outermost opaque pixels, 0..1
    int pixels = 0;
};

Edge OutlineOf(const std::string& sprite) {
    Edge e;
    std::string svg;
    if (!Assets::ReadText("sprites/" + sprite + ".svg", svg)) {
        ADD_FAILURE() << "no file for " << sprite;
        return e;
    }
    const Sprite* s = SpriteLibrary::Get(sprite);
    // Four pixels per hundredth of a unit would be far more than the game uses; two is plenty to see a rim.
    int w = int(s->sizeUnits.x * 200), h = int(s->sizeUnits.y * 200);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* p = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (!p) {
        ADD_FAILURE() << "cannot draw " << sprite;
        return e;
    }
    auto at = [&](int x, int y) { return static_cast<const uint8_t*>(p->pixels) + y * p->pitch + x * 4; };
    auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < p->w && y < p->h && at(x, y)[3] >= 128; };
    double sum = 0;
    for (int y = 0; y < p->h; ++y)
        for (int x = 0; x < p->w; ++x) {
            if (!solid(x, y)) continue;
            if (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)) continue;
            const uint8_t* c = at(x, y);
            sum += (0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]) / 255.0;
            ++e.pixels;
        }
    SDL_FreeSurface(p);
    e.luminance = e.pixels ? float(sum / e.pixels) : 0.f;
    return e;
}

// The picture a template draws (its first sprite renderer with a sprite).
std::string SpriteOf(const char* templateName) {
    Prefab p = Templates::Find(templateName);
    if (!p.prototype()) return {};
    std::vector<SpriteRenderer*> renderers;
    p.prototype()->GetComponentsInChildren(renderers, true);
    for (SpriteRenderer* r : renderers)
        if (r->sprite) return r->sprite->name;
    return {};
}
}  // namespace

class ThreatLook : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        SpriteLibrary::EnsureLoaded();
        EffectTemplates::RegisterAll();
        EnemyTemplates::RegisterAll();
        BossTemplates::RegisterAll();
    }
};

TEST_F(ThreatLook, EnemyShotsAreRimmedInWhiteAndTheTanksShotsAndWarningsInInk) {
    std::vector<const char*> threats(std::begin(EnemyTemplates::kProjectiles),
                                     std::end(EnemyTemplates::kProjectiles));
    for (const char* boss : {BossTemplates::kBullet, BossTemplates::kCannonShell, BossTemplates::kLobShell,
                             BossTemplates::kMissile, BossTemplates::kBomb, "Boss-Blimp-Bullet",
                             "Boss-Meteor", "Boss-Octopus-Bolt"})
        threats.push_back(boss);
    for (const char* name : threats) {
        std::string sprite = SpriteOf(name);
        ASSERT_FALSE(sprite.empty()) << name;
        Edge e = OutlineOf(sprite);
        EXPECT_GT(e.pixels, 20) << name;
        EXPECT_GE(e.luminance, 0.8f) << name << " (" << sprite << ") needs the white threat rim";
    }
    for (const char* own : {"player/bullet", "player/missile", "player/extra_missile", "player/lightning",
                            "bosses/meteor_warning", "bosses/worm_warning"}) {
        Edge e = OutlineOf(own);
        EXPECT_GT(e.pixels, 20) << own;
        EXPECT_LE(e.luminance, 0.4f) << own << " must end in ink, not in the threat rim";
    }
}

// The colour-blind palettes recolour every enemy and boss projectile (none keeps the violet, each wears
// its mode's colour inside the same white rim) and nothing the tank fires or is warned by.
TEST_F(ThreatLook, EachColourBlindPaletteRecoloursEveryThreatAndNothingElse) {
    std::vector<std::string> threats;
    for (const char* name : EnemyTemplates::kProjectiles) threats.push_back(SpriteOf(name));
    for (const char* boss : {BossTemplates::kBullet, BossTemplates::kCannonShell, BossTemplates::kLobShell,
                             BossTemplates::kMissile, BossTemplates::kBomb, "Boss-Blimp-Bullet",
                             "Boss-Meteor", "Boss-Octopus-Bolt"})
        threats.push_back(SpriteOf(boss));
    const char* own[] = {"player/bullet",    "player/missile",        "player/extra_missile",
                         "player/lightning", "bosses/meteor_warning", "bosses/worm_warning"};
    for (int mode = ThreatPalette::kProtanopia; mode < ThreatPalette::kModeCount; ++mode) {
        SCOPED_TRACE(mode);
        ThreatPalette::Apply(mode);
        for (const std::string& sprite : threats) {
            std::string_view drawn = SpriteLibrary::SourceOf(sprite);
            EXPECT_EQ(drawn.find("#B84DF0"), std::string_view::npos) << sprite << " keeps the violet";
            EXPECT_NE(drawn.find(ThreatPalette::MainColour(mode)), std::string_view::npos) << sprite;
            EXPECT_NE(drawn.find("#FFFFFF"), std::string_view::npos) << sprite << " lost its rim";
        }
        for (const char* sprite : own) {
            std::string file;
            ASSERT_TRUE(Assets::ReadText(std::string("sprites/") + sprite + ".svg", file));
            EXPECT_EQ(SpriteLibrary::SourceOf(sprite), file) << sprite;
        }
    }
    ThreatPalette::Apply(ThreatPalette::kOff);
    for (const std::string& sprite : threats)
        EXPECT_NE(SpriteLibrary::SourceOf(sprite).find("#B84DF0"), std::string_view::npos) << sprite;
}
