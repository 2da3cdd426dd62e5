#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/StoredJson.h"
#include "platform/Transform.h"

class GameController;
struct PlayZone;
class AudioManager;
class MyAudio;
class GameStatsController;
class UIController;
class PlayerController;
class InGameScreenController;
struct Progress;
class LevelController;
class EnemyController;
class Collider2D;

// Base of every scene component the game defines. Gives static access to the game's singletons (each
// reads its slot at the moment of the call: no lookup, no caching), the JSON file store for the files
// kept in the data folder, and the three hooks through which the object pool drives pooled components.
class MyBehaviour : public Component {
public:
    // Called once, when the pool first creates the object.
    virtual void ManualInstantiateInit() {}
    // Called each time the pool hands the object out again.
    virtual void ManualReuse() {}
    // Starts the component's work on behalf of `owner`.
    virtual void ManualStartExecution(GameObject* owner) { (void)owner; }

    static GameController* gameController();
    static PlayZone& playZone();
    static AudioManager* audioManager();
    static MyAudio* myAudio();
    static GameStatsController* gameStatsController();
    static UIController* uiController();
    static PlayerController* playerController();
    static InGameScreenController* inGameScreen();
    static Progress* tempProgress();
    // The level most recently created by the game controller; meaningful only while a level runs.
    static LevelController* levelController();
    static Transform* playerTransform();
    static Vector3 playerPosition();

    // The controller of the enemy a player weapon touched: the collider's own EnemyController, else the
    // one its EnemyControllerFinder points to; else logs and answers none (the contact deals no damage).
    static EnemyController* FindEnemyController(Collider2D* collider);

    // JSON file store. `fileName` is a bare file name such as "config.json".
    static std::string FilePathOf(const std::string& fileName);
    template <class T>
    static void SaveJson(const std::string& fileName, const T& obj) {
        if (!Storage::writable()) return;
        WriteFile(FilePathOf(fileName), GetJson(obj));
    }
    // The stored record, or none when the file is missing or refused (see StoredJson: a file that can't
    // be used is logged and kept beside as NAME.corrupt, and so is the original of one read with
    // repairs). `repair`, when given, brings the record into the game's ranges and answers whether it
    // changed anything.
    template <class T>
    static std::optional<T> LoadJson(const std::string& fileName, const std::function<bool(T&)>& repair = {}) {
        return StoredJson::LoadRecord<T>(FilePathOf(fileName), fileName, repair);
    }
    template <class T>
    static T LoadOrNewJson(const std::string& fileName, const std::function<bool(T&)>& repair = {}) {
        if (auto r = LoadJson<T>(fileName, repair)) return std::move(*r);
        return T{};
    }
    template <class T>
    static T ReadJson(const std::string& jsonText) {
        T record{};
        if (!JsonRecord::Read(jsonText, record)) Log::Line("Invalid JSON text, defaults used");
        return record;
    }
    template <class T>
    static T ReadJson(const TextAsset& asset) {
        T record{};
        if (!JsonRecord::Read(asset.text, record, asset.name)) Log::Line("Invalid JSON in " + asset.name + ", defaults used");
        return record;
    }

private:
    template <class T>
    static std::string GetJson(const T& obj) {
        return JsonRecord::Write(obj);
    }
    static bool ReadFile(const std::string& path, std::string& out) { return Storage::ReadFile(path, out); }
    static bool WriteFile(const std::string& path, const std::string& data) { return Storage::WriteFile(path, data); }
    static bool ExistsFile(const std::string& path) { return Storage::ExistsFile(path); }
};

struct _MyBehaviour {
    // Puts a default-constructed T into an empty slot; leaves a filled one alone.
    template <class T>
    static void NewIfNull(std::unique_ptr<T>& slot) {
        if (!slot) slot = std::make_unique<T>();
    }
    template <class T>
    static void NewIfNull(std::optional<T>& slot) {
        if (!slot) slot.emplace();
    }
};
