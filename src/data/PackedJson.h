#pragma once

// Strict reading of the packed configuration files. The ordinary record mapping forgives a stored file
// (missing members keep their defaults, unknown ones are skipped); packed data is authored with the
// game, so a misspelt member or a value of the wrong type there is a mistake to report, not to skip.

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/JsonRecord.h"

namespace PackedJson {
using Json = JsonRecord::Json;

// One fault: the field's path inside the file ("levels[3].waves[0].qty") and what is wrong.
struct Fault {
    std::string field;
    std::string message;
};

template <class T>
void Check(const Json& j, const std::string& where, std::vector<Fault>& faults);

namespace detail {
inline std::string Join(const std::string& where, const char* name) {
    return where.empty() ? std::string(name) : where + "." + name;
}

// Whether the JSON integer `j` lies within the range of T (an enumeration's underlying type).
template <class T>
bool FitsInteger(const Json& j) {
    using I =
        typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    using L = std::numeric_limits<I>;
    if (j.is_number_unsigned())
        return j.get<unsigned long long>() <= static_cast<unsigned long long>(L::max());
    long long s = j.get<long long>();
    if (s < 0) return std::is_signed_v<I> && s >= static_cast<long long>(L::min());
    return static_cast<unsigned long long>(s) <= static_cast<unsigned long long>(L::max());
}

struct FieldChecker {
    const Json* in;
    const std::string* where;
    std::vector<Fault>* faults;
    std::vector<std::string> names;
    template <class F>
    void operator()(const char* name, F&) {
        names.emplace_back(name);
        auto it = in->find(name);
        if (it == in->end() || it->is_null()) return;
        Check<F>(*it, Join(*where, name), *faults);
    }
};
}  // namespace detail

// Adds a fault for every member of `j` (recursively) that `T` does not declare or that has the wrong
// type. Members the text lacks are fine: they keep the record's defaults, which the semantic checks
// of each file then judge.
template <class T>
void Check(const Json& j, const std::string& where, std::vector<Fault>& faults) {
    auto wrong = [&](const char* expected) {
        faults.push_back({where, std::string("expected ") + expected});
    };
    if constexpr (JsonRecord::HasFields<T>::value) {
        if (!j.is_object()) return wrong("an object");
        T probe{};
        detail::FieldChecker c{&j, &where, &faults, {}};
        probe.Fields(c);
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const std::string& n : c.names) known = known || n == it.key();
            if (!known) faults.push_back({detail::Join(where, it.key().c_str()), "unknown member"});
        }
    } else if constexpr (JsonRecord::IsVector<T>::value) {
        if (!j.is_array()) return wrong("an array");
        for (size_t i = 0; i < j.size(); ++i)
            Check<typename T::value_type>(j[i], where + "[" + std::to_string(i) + "]", faults);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) wrong("true or false");
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        if (!j.is_number_integer()) return wrong("an integer");
        if (!detail::FitsInteger<T>(j))
            faults.push_back({where, j.dump() + " is beyond the range of an integer"});
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return wrong("a number");
        // Judged on the value as parsed, before a conversion could saturate it.
        if (std::fabs(j.get<double>()) > double(std::numeric_limits<T>::max()))
            faults.push_back({where, j.dump() + " is beyond the range of a " +
                                         (std::is_same_v<T, float> ? "float" : "double")});
    } else {
        static_assert(std::is_same_v<T, std::string>, "unsupported field type");
        if (!j.is_string()) wrong("a text");
    }
}

// Parses `text` into `record` strictly: invalid JSON (also bytes after the value, or nesting deeper
// than JsonRecord::kMaxDepth), unknown members and wrong types are faults, and `record` is filled only
// when there are none.
template <class T>
bool Read(std::string_view text, T& record, std::vector<Fault>& faults) {
    Json j;
    std::string error;
    if (!JsonRecord::Parse(text, j, error)) {
        faults.push_back({"", "not valid JSON: " + error});
        return false;
    }
    size_t before = faults.size();
    Check<T>(j, "", faults);
    if (faults.size() != before) return false;
    T out{};
    if (!JsonRecord::FromJson(j, out, "")) return false;
    record = std::move(out);
    return true;
}
}  // namespace PackedJson
