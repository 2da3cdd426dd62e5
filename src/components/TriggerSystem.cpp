/*
 * Matches the other collider of a trigger contact against a list of combos and runs the executors
 * of those that match. Check is the shared path for the enter, stay and exit lists and for nested
 * combos, while Enter2D skips the matching.
 */
#include "components/TriggerSystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collider2D.h"

bool TriggerCombo::Matches(const Collider2D& other) const {
    if (everything) return true;
    const GameObject& g = *other.gameObject;
    // Empty `names` and `tags` match nothing, so a combo with neither runs only through
    // `everything`.
    return std::find(names.begin(), names.end(), g.name) != names.end() ||
           std::find(tags.begin(), tags.end(), g.tag) != tags.end();
}

namespace {
void ReportEmpty(TriggerCombo& combo, const Collider2D& other) {
    if (combo.emptyEntryReported) return;
    combo.emptyEntryReported = true;
    Log::Line("warning: empty executor in a trigger combo, contact with " + other.gameObject->name);
}
}  // namespace

void TriggerSystem::Check(Collider2D* other, std::vector<TriggerCombo>& combos) {
    if (!other) return;
    // By index throughout: an executor may add combos or entries while it runs.
    for (size_t c = 0; c < combos.size(); ++c) {
        if (!combos[c].Matches(*other)) continue;
        // The combo is indexed again at each use because a reference kept across Execute would
        // dangle if the vector grew. The size is read again too, so entries appended meanwhile run
        // in this same pass.
        for (size_t i = 0; i < combos[c].executors.size(); ++i) {
            if (BaseExecutor* e = combos[c].executors[i].get())
                e->Execute();
            else
                ReportEmpty(combos[c], *other);
        }
        for (size_t i = 0; i < combos[c].colliderExecutors.size(); ++i) {
            if (BaseColliderExecutor* e = combos[c].colliderExecutors[i].get())
                e->Execute(other);
            else
                ReportEmpty(combos[c], *other);
        }
    }
}

void Enter2D::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    auto& list = executors.colliderExecutors;
    // Empty entries are passed over without a log line, unlike in Check.
    for (size_t i = 0; i < list.size(); ++i)
        if (BaseColliderExecutor* e = list[i].get()) e->Execute(other);
}
