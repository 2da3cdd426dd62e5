/*
 * Links a level's boss name to its health table: KindOf turns the template name into a kind, and
 * TierCount tells how many rows that kind's tier may index.
 */
#include "data/BossesJson.h"

std::optional<BossKind> BossesJson::KindOf(std::string_view templateName) {
    for (const KindInfo& k : kKinds)
        if (templateName == k.templateName) return k.kind;
    return std::nullopt;
}

const BossesJson::KindInfo& BossesJson::Info(BossKind kind) {
    for (const KindInfo& k : kKinds)
        if (k.kind == kind) return k;
    // Reached only by a kind without a row in kKinds; the reference returned is valid even then.
    return kKinds.back();
}

size_t BossesJson::TierCount(BossKind kind) const {
    switch (kind) {
        case BossKind::BLIMP:
            return blimp.size();
        case BossKind::AIRSHIP:
            return airship.size();
        case BossKind::WORM:
            return worm.size();
        case BossKind::WRECKER:
            return wrecker.size();
        case BossKind::JUMPER:
            return jumper.size();
        case BossKind::OCTOPUS:
            return octopus.size();
        case BossKind::GUNTANK:
            return guntank.size();
        case BossKind::HELICOPTER:
            return helicopter.size();
        case BossKind::SHIP:
            return ship.size();
        case BossKind::FINAL:
            // Rows in the optional `final` list are not counted, so callers must except FINAL
            // before comparing a tier.
            return 0;
    }
    return 0;
}
