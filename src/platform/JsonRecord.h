#pragma once

// Mapping between plain records and JSON text.
//
// A record lists its fields once, in declaration order:
//     struct Progress {
//         int unlockedLevelId = 0;
//         std::vector<int> skills = std::vector<int>(6);
//         template <class V> void Fields(V& v) { v("unlockedLevelId", unlockedLevelId); v("skills", skills); }
//     };
// Writing emits the members in that order, indented. Reading starts from the record as constructed:
// members present overwrite fields, missing members keep their values, unknown members are ignored,
// and a member of the wrong type is ignored with a log line. Enumerations map to their integer values.

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Log.h"

namespace JsonRecord {
using Json = nlohmann::ordered_json;

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<int&>()))>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Detects Fields(V&) for any visitor by trying one that takes every field.
struct AnyVisitor {
    template <class F>
    void operator()(const char*, F&) {}
};
template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<AnyVisitor&>()))>>
    : std::true_type {};

template <class T>
Json ToJson(const T& value);
template <class T>
bool FromJson(const Json& j, T& value, const std::string& where);

struct Writer {
    Json* out;
    template <class F>
    void operator()(const char* name, const F& field) {
        (*out)[name] = ToJson(field);
    }
};

struct Reader {
    const Json* in;
    const std::string* where;
    template <class F>
    void operator()(const char* name, F& field) {
        auto it = in->find(name);
        if (it == in->end() || it->is_null()) return;
        FromJson(*it, field, *where + "." + name);
    }
};

template <class T>
Json ToJson(const T& v) {
    if constexpr (HasFields<T>::value) {
        Json j = Json::object();
        Writer w{&j};
        const_cast<T&>(v).Fields(w);
        return j;
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        Json j = Json::array();
        for (const auto& e : v) j.push_back(ToJson(e));
        return j;
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(v);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Json(v);
    } else {
        static_assert(std::is_same_v<T, std::string>, "unsupported field type");
        return Json(v);
    }
}

inline void WrongType(const std::string& where) { Log::Line("JSON member of the wrong type ignored: " + where); }

// Fills `v` from `j`; answers false (value left as it was) when `j` has the wrong type.
template <class T>
bool FromJson(const Json& j, T& v, const std::string& where) {
    if constexpr (HasFields<T>::value) {
        if (!j.is_object()) return WrongType(where), false;
        Reader r{&j, &where};
        v.Fields(r);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return WrongType(where), false;
        T out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type e{};
            FromJson(j[i], e, where + "[" + std::to_string(i) + "]");
            out.push_back(std::move(e));
        }
        v = std::move(out);
        return true;
    } else if constexpr (IsArray<T>::value) {
        if (!j.is_array()) return WrongType(where), false;
        for (size_t i = 0; i < v.size() && i < j.size(); ++i) FromJson(j[i], v[i], where + "[" + std::to_string(i) + "]");
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        if (!j.is_number_integer()) return WrongType(where), false;
        v = static_cast<T>(j.get<long long>());
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return WrongType(where), false;
        v = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) return WrongType(where), false;
        v = static_cast<T>(j.get<long long>());
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return WrongType(where), false;
        v = static_cast<T>(j.get<double>());
        return true;
    } else {
        static_assert(std::is_same_v<T, std::string>, "unsupported field type");
        if (!j.is_string()) return WrongType(where), false;
        v = j.get<std::string>();
        return true;
    }
}

// Pretty-printed JSON of a record (4-space indent, one member per line).
template <class T>
std::string Write(const T& record) {
    return ToJson(record).dump(4);
}

// Parses `text` into `record` (which keeps its values where the text says nothing). Answers false,
// leaving `record` untouched, when the text is not valid JSON or not an object.
template <class T>
bool Read(std::string_view text, T& record, const std::string& where = "json") {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return false;
    if constexpr (HasFields<T>::value) {
        if (!j.is_object()) return false;
    }
    T copy = record;
    if (!FromJson(j, copy, where)) return false;
    record = std::move(copy);
    return true;
}
}  // namespace JsonRecord
