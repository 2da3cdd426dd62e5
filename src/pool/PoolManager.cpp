#include "pool/PoolManager.h"

#include <algorithm>
#include <string>

#include "core/BaseGameController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "pool/PoolReuse.h"
#include "toolkit/Colors.h"
#include "toolkit/Countdown.h"
#include "toolkit/Countdowns.h"
#include "toolkit/DebugPositionId.h"

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";

// An object without a PoolReuse is still pooled; it just gets no notices, and the lack is logged.
PoolReuse* ReuseOf(GameObject* object) {
    PoolReuse* reuse = object->GetComponent<PoolReuse>();
    if (!reuse) Log::Line("No PoolReuse in " + object->name);
    return reuse;
}

// The notices are the object's own code, whoever took it from the pool (see Object::RunningAs).
void SendFirstInstantiateInit(GameObject* object) {
    Object::RunningAs self(object);
    if (PoolReuse* reuse = ReuseOf(object)) reuse->FirstInstantiateInit();
}

void SendReuse(GameObject* object) {
    Object::RunningAs self(object);
    if (PoolReuse* reuse = ReuseOf(object)) reuse->Reuse();
}

// Starts a new life (see Object) for `object` and the rest of its make-up: its components, its children
// and theirs. A pooled object parented below it (a root with a PoolReuse of its own, such as an effect
// riding on an enemy) lives its own lives.
void NewLifeOf(GameObject* object, const GameObject& root) {
    object->NewLife(root);
    for (const auto& c : object->components()) c->NewLife(root);
    for (Transform* child : object->transform->children())
        if (!child->gameObject->GetComponent<PoolReuse>()) NewLifeOf(child->gameObject, root);
}

void NewLifeOf(GameObject* object) {
    NewLifeOf(object, *object);
}

bool NoManager() {
    if (PoolManager::instance) return false;
    Log::Line("Can't find PoolManager");
    return true;
}
}  // namespace

// ---- Static operations ----

GameObject* PoolManager::PoolInstantiate(const Prefab& prefab, Vector3 position, Rotation rotation,
                                         Transform* parent) {
    if (NoManager()) return nullptr;
    return instance->Take(prefab, position, rotation.eulerAngles, parent);
}

GameObject* PoolManager::PoolInstantiate(const Prefab& prefab, Vector3 position, float rotationZ,
                                         Transform* parent) {
    return PoolInstantiate(prefab, position, Rotation::AboutZ(rotationZ), parent);
}

GameObject* PoolManager::PoolInstantiate(const Prefab& prefab, Vector3 position, Transform* parent) {
    return PoolInstantiate(prefab, position, Rotation(), parent);
}

GameObject* PoolManager::PoolInstantiate(const Prefab& prefab, Transform* parent) {
    return PoolInstantiate(prefab, Vector3{}, Rotation(), parent);
}

// An object already being destroyed is refused, since its queue entry would soon read as none.
// Without a manager the object is deactivated but neither queued nor destroyed.
void PoolManager::PoolDestroy(Ref<GameObject> object) {
    GameObject* g = object.get();
    if (!g) {
        Log::Line("Can't find object to pool destroy");
        return;
    }
    if (g->isDestroying()) {
        Log::Line("Can't pool destroy a destroyed object: " + g->name);
        return;
    }
    if (NoManager()) {
        g->SetActive(false);  // out of play at least
        return;
    }
    instance->Return(g);
}

void PoolManager::PoolDestroy(Ref<GameObject> object, float time, Ref<Countdown>& countdown) {
    // One kept timer serves every life of the object: a later call restarts it with its own duration.
    if (Countdown* c = countdown.get(); c && !c->isRemoved()) {
        c->RestartCountdown();
        return;
    }
    GameObject* g = object.get();
    if (!g || g->isDestroying()) {
        Log::Line(g ? "Can't pool destroy a destroyed object: " + g->name
                    : std::string("Can't find object to pool destroy"));
        return;
    }
    // The timer is a component of `g`, so `g` outlives every call of it; a Ref would end with this life.
    Countdown* c = Countdowns::Function(
        g, [g] { PoolDestroy(g); }, time);
    c->SetDestroyOnComplete(false);
    countdown = c;
}

// "Tank(Clone)" gives "Tank", and so does "Tank(Clone)(Clone)". The result is a view into the
// argument, valid only while that string lives unchanged. Renaming a handed-out object sends it to
// another pool on return.
std::string_view PoolManager::PoolNameOf(std::string_view objectName) {
    size_t at = objectName.find(kCloneSuffix);
    return at == std::string_view::npos ? objectName : objectName.substr(0, at);
}

// ---- Queues ----

PoolManager::PoolQueue* PoolManager::FindQueue(std::string_view name) {
    auto it = poolDictionary.find(name);
    return it == poolDictionary.end() ? nullptr : &it->second;
}

int PoolManager::ParkedCount(std::string_view name) {
    PoolQueue* q = FindQueue(name);
    return q ? q->queue.Count() : 0;
}

// Creates the pool and its holder on first use. The reference stays good when more pools are
// added, because unordered_map does not move its elements on a rehash.
PoolManager::PoolQueue& PoolManager::QueueOf(std::string_view name) {
    if (PoolQueue* q = FindQueue(name)) return *q;
    PoolQueue& q = poolDictionary.emplace(std::string(name), PoolQueue{}).first->second;
    HolderOf(q, name);
    return q;
}

Transform* PoolManager::HolderOf(PoolQueue& queue, std::string_view name) {
    // The holder is checked on each call, so a destroyed one is replaced before anything is
    // parented to it.
    if (Transform* t = queue.transform.get(); t && !t->gameObject->isDestroying()) return t;
    // First use, or the holder was destroyed from outside (its parked objects went with it).
    GameObject* holder = gameObject->scene()->CreateGameObject(std::string(name), transform);
    queue.transform = holder->transform;
    return holder->transform;
}

// The slot alone is not enough, since a later object may occupy it; the generation must match too.
bool PoolManager::IsParked(const GameObject* object) const {
    uint32_t slot = object->refSlot();
    return slot < parkedGeneration_.size() && parkedGeneration_[slot] == object->refGeneration();
}

void PoolManager::MarkParked(const GameObject* object, bool parked) {
    uint32_t slot = object->refSlot();
    // A slot beyond the table was never marked, so clearing it needs no growth. When marking, the
    // table at least doubles: with size 8, slot 8 grows it to 16, while slot 20 grows it to 21.
    if (slot >= parkedGeneration_.size()) {
        if (!parked) return;
        // Grows only when the scene's object table has grown, never in steady play.
        parkedGeneration_.resize(std::max<size_t>(slot + 1, parkedGeneration_.size() * 2), 0);
    }
    parkedGeneration_[slot] = parked ? object->refGeneration() : 0;
}

// ---- Take and return ----

GameObject* PoolManager::Take(const Prefab& prefab, Vector3 position, Vector3 euler, Transform* parent) {
    if (!prefab) {
        Log::Line("Can't find prefab: " + prefab.name());
        return nullptr;
    }
    const std::string& name = prefab.name();
    if (PoolQueue* q = FindQueue(name)) {
        while (!q->queue.Empty()) {
            GameObject* g = q->queue.Dequeue();
            // Something destroyed it while it was parked: drop it and look at the next one.
            if (!g || g->isDestroying()) continue;
            MarkParked(g, false);
            NewLifeOf(g);
            g->SetActive(true);
            g->transform->SetPosition(position);
            g->transform->SetEulerAngles(euler);
            g->transform->SetParent(parent, true);
            CountOut(*q);
            SendReuse(g);
            return g;
        }
    }
    GameObject* g = Instantiate(prefab, position, euler.z, parent);
    if (!g) return nullptr;
    g->transform->SetEulerAngles(euler);
    PoolQueue& q = QueueOf(name);  // looked up after the clone: its build may have added pools
    q.cloned += 1;
    CountOut(q);
    SendFirstInstantiateInit(g);
    NewLifeOf(g);
    SendReuse(g);
    return g;
}

void PoolManager::CountOut(PoolQueue& queue) {
    queue.out += 1;
    queue.peakOut = std::max(queue.peakOut, queue.out);
}

void PoolManager::Return(GameObject* object) {
    object->SetActive(false);
    object->transform->SetPosition(kParkPosition);
    std::string_view name = PoolNameOf(object->name);
    PoolQueue& q = QueueOf(name);
    object->transform->SetParent(HolderOf(q, name), true);
    if (IsParked(object)) return;
    NewLifeOf(object);
    q.queue.Enqueue(object);
    MarkParked(object, true);
    if (q.out > 0) q.out -= 1;
}

// ---- Warming and peaks ----

bool PoolManager::MakeParked(const Prefab& prefab, PoolQueue& queue) {
    const std::string& name = prefab.name();
    GameObject* g = Instantiate(prefab, HolderOf(queue, name));
    if (!g) return false;
    g->transform->SetPosition(kParkPosition);
    SendFirstInstantiateInit(g);
    g->SetActive(false);
    // Looked up again: a first-creation notice may have added pools and moved this one.
    PoolQueue& q = QueueOf(name);
    q.queue.Enqueue(g);
    MarkParked(g, true);
    return true;
}

void PoolManager::Warm(const Prefab& prefab, int count) {
    if (!prefab) return;
    const std::string& name = prefab.name();
    for (;;) {
        PoolQueue& q = QueueOf(name);
        if (q.queue.Count() + q.out >= count || !MakeParked(prefab, q)) return;
    }
}

void PoolManager::ResetPeaks() {
    for (auto& [name, q] : poolDictionary) q.peakOut = q.out;
}

std::vector<std::pair<std::string, int>> PoolManager::Peaks() const {
    std::vector<std::pair<std::string, int>> peaks;
    for (const auto& [name, q] : poolDictionary)
        if (q.peakOut > 0) peaks.emplace_back(name, q.peakOut);
    std::sort(peaks.begin(), peaks.end());
    return peaks;
}

// ---- Creation in advance ----

void PoolManager::Awake() {
    instance = this;
    PrepareInitInfos();
}

void PoolManager::OnDestroy() {
    // A newer manager may have taken over the instance in its Awake; that one must stay.
    if (instance == this) instance = nullptr;
}

// initSkipped_ runs parallel to queueInitInfos, and its size marks where to resume: with 3 flags
// and 5 entries, only entries 3 and 4 are examined. New entries must therefore be appended;
// inserting or reordering would pair the flags with the wrong templates.
void PoolManager::PrepareInitInfos() {
    for (size_t i = initSkipped_.size(); i < queueInitInfos.size(); ++i) {
        const PoolQueueInitInfo& info = queueInitInfos[i];
        bool skip = false;
        if (!info.gameObject) {
            Log::Line("Can't find prefab: (empty template in the pool list)");
            skip = true;
        } else {
            for (size_t j = 0; j < i && !skip; ++j)
                if (!initSkipped_[j] && queueInitInfos[j].gameObject.name() == info.gameObject.name())
                    skip = true;
            if (skip) Log::Line("Pool name listed twice, skipped: " + info.gameObject.name());
        }
        initSkipped_.push_back(skip ? 1 : 0);
        if (!skip) QueueOf(info.gameObject.name());
    }
}

void PoolManager::CreateInAdvance() {
    PrepareInitInfos();
    for (size_t i = 0; i < queueInitInfos.size(); ++i) {
        if (initSkipped_[i]) continue;
        const PoolQueueInitInfo& info = queueInitInfos[i];
        const std::string& name = info.gameObject.name();
        int made = 0;
        for (int n = 0; n < kClonesPerFrame; ++n) {
            PoolQueue& q = QueueOf(name);  // looked up again: a notice may have added pools
            if (q.created >= info.initSize) break;
            if (!MakeParked(info.gameObject, q)) break;
            ++QueueOf(name).created;
            ++made;
        }
        if (made > 0) return;
    }
    initCompleted = true;
}

void PoolManager::Update() {
    if (!initCompleted) CreateInAdvance();
    if (showDebug) PostDebugLines();
}

void PoolManager::PostDebugLines() {
    BaseGameController* game = BaseGameController::instance;
    if (!game || !game->showDebugText || !Countdown::debugLinePoster) return;
    for (auto& [name, q] : poolDictionary)
        Countdown::debugLinePoster("Pool: " + name, name + ": " + std::to_string(q.queue.Count()),
                                   Colors::dark_red, DebugPositionId::LeftMid);
}
