#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Assets.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/StoredJson.h"

// The JSON file store for the records kept in the data folder, and the readers of JSON texts and text
// assets. Only the code that saves or loads a record includes it (it brings in the JSON library).
struct JsonStore {
    // The path of a file of the data folder. `fileName` is a bare file name such as "config.json".
    static std::string FilePathOf(const std::string& fileName);
    template <class T>
    static void SaveJson(const std::string& fileName, const T& obj) {
        if (!Storage::writable()) return;
        Storage::Save(FilePathOf(fileName), JsonRecord::Write(obj));
    }
    // The stored record, or none when the file is missing or refused (see StoredJson: a file that can't
    // be used is logged and kept beside as NAME.corrupt, and so is the original of one read with
    // repairs). `repair`, when given, brings the record into the game's ranges and answers whether it
    // changed anything.
    template <class T>
    static std::optional<T> LoadJson(const std::string& fileName,
                                     const std::function<bool(T&)>& repair = {}) {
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
        if (!JsonRecord::Read(asset.text, record, asset.name))
            Log::Line("Invalid JSON in " + asset.name + ", defaults used");
        return record;
    }
};
