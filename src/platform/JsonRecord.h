#pragma once

// Mapping between plain records and JSON text.
//
// A record lists its fields once, in declaration order:
//     struct Progress {
//         int unlockedLevelId = 0;
//         std::vector<int> skills = std::vector<int>(6);
//         template <class V> void Fields(V& v) { v("unlockedLevelId", unlockedLevelId); v("skills", skills);
//         }
//     };
// Writing emits the members in that order, indented; a float is written as the shortest text that reads
// back to the same float ("0.7"). Reading starts from the record as constructed: members present
// overwrite fields, missing (or null) members keep their values, unknown members are ignored, and a
// member of the wrong type is ignored with a note. Enumerations map to their integer values.
//
// Numbers are read by value, whatever their spelling: 4, 4.0 and 4e0 all fill an integer member. A
// fraction is rounded to the nearest integer, and a value beyond the member's range saturates at the
// range's end (never wraps); both are noted. Text that is not JSON, or nested deeper than kMaxDepth, is
// refused before any value is built.

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace JsonRecord {
using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects a text may have. The game's files nest a few levels; far
// deeper text is hostile (building such a value overflows the stack), so it is refused first.
constexpr int kMaxDepth = 32;

// What a reading repaired or ignored, one note per member. Only the first kLogged notes are kept for
// the log, the rest counted, so a file with millions of bad members logs a handful of lines.
class Notes {
public:
    static constexpr int kLogged = 5;
    // Counts "JSON member WHERE WHAT", keeping the text while under the limit.
    void Add(const std::string& where, const std::string& what);
    // Counts a note given as a whole line.
    void AddLine(std::string line);
    int count() const { return count_; }
    // Logs the kept notes and how many more there were, then starts over.
    void Log();

private:
    std::vector<std::string> kept_;
    int count_ = 0;
};

// Parses `text` as exactly one JSON value: nothing but whitespace may follow it (a NUL byte is content,
// not an end), and it nests at most kMaxDepth levels. On failure answers false with `error` set to the
// reason; `tooDeep` (when given) tells whether the nesting was the reason.
bool Parse(std::string_view text, Json& out, std::string& error, bool* tooDeep = nullptr);
// Whether `text` nests deeper than kMaxDepth before any other fault, checked without building a value.
bool TooDeep(std::string_view text);
// A lenient copy of `text` for when the parser rejects it: each scalar it can't read although the text
// around it is well formed (a number beyond the range of a double such as 1e400, NaN, Infinity, a
// misspelt word) becomes null, which a reader takes as a missing member. Adds a note (under `where`)
// per value replaced; answers false when there was nothing to replace.
bool Relax(std::string_view text, std::string& out, Notes& notes, const std::string& where);
// The double whose shortest text equals the shortest text of `f`, so 0.7f is written "0.7".
double ShortestFloat(float f);

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<int&>()))>> : std::true_type {
};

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
bool FromJson(const Json& j, T& value, const std::string& where, Notes& notes);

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
    Notes* notes;
    template <class F>
    void operator()(const char* name, F& field) {
        auto it = in->find(name);
        if (it == in->end() || it->is_null()) return;
        FromJson(*it, field, *where + "." + name, *notes);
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
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(ShortestFloat(v));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Json(v);
    } else {
        static_assert(std::is_same_v<T, std::string>, "unsupported field type");
        return Json(v);
    }
}

// Reads a JSON number into an integer type I by value: saturates beyond I's range, rounds a fraction
// to the nearest integer, and notes either. Answers false (value untouched) for a non-number.
template <class I>
bool ReadInteger(const Json& j, I& v, const std::string& where, Notes& notes) {
    using L = std::numeric_limits<I>;
    auto saturate = [&](I end) {
        notes.Add(where, "out of range, read as " + std::to_string(end));
        v = end;
        return true;
    };
    if (j.is_number_unsigned()) {
        auto u = j.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(L::max())) return saturate(L::max());
        v = static_cast<I>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto s = j.get<long long>();
        if (s < static_cast<long long>(L::min())) return saturate(L::min());
        if (s > 0 && static_cast<unsigned long long>(s) > static_cast<unsigned long long>(L::max()))
            return saturate(L::max());
        v = static_cast<I>(s);
        return true;
    }
    if (!j.is_number_float()) return false;
    double d = j.get<double>();
    if (std::isnan(d)) return false;
    double r = std::round(d);
    const double top = std::ldexp(1.0, L::digits);  // one above the largest value, exactly
    if (r >= top) return saturate(L::max());
    if (r < (std::is_signed_v<I> ? -top : 0.0)) return saturate(L::min());
    v = static_cast<I>(r);
    if (r != d) notes.Add(where, "has a fraction, read as " + std::to_string(v));
    return true;
}

inline bool WrongType(const std::string& where, Notes& notes) {
    notes.Add(where, "of the wrong type ignored");
    return false;
}

// Fills `v` from `j`; answers false (value left as it was, noted) when `j` has the wrong type.
template <class T>
bool FromJson(const Json& j, T& v, const std::string& where, Notes& notes) {
    if constexpr (HasFields<T>::value) {
        if (!j.is_object()) return WrongType(where, notes);
        Reader r{&j, &where, &notes};
        v.Fields(r);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return WrongType(where, notes);
        T out;
        out.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type e{};
            if (!j[i].is_null()) FromJson(j[i], e, where + "[" + std::to_string(i) + "]", notes);
            out.push_back(std::move(e));
        }
        v = std::move(out);
        return true;
    } else if constexpr (IsArray<T>::value) {
        if (!j.is_array()) return WrongType(where, notes);
        for (size_t i = 0; i < v.size() && i < j.size(); ++i)
            if (!j[i].is_null()) FromJson(j[i], v[i], where + "[" + std::to_string(i) + "]", notes);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(j, raw, where, notes)) return WrongType(where, notes);
        v = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return WrongType(where, notes);
        v = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (!ReadInteger(j, v, where, notes)) return WrongType(where, notes);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return WrongType(where, notes);
        double d = j.get<double>();
        constexpr double top = std::numeric_limits<T>::max();
        if (std::fabs(d) > top) {
            notes.Add(where, d > 0 ? "out of range, read as the largest float"
                                   : "out of range, read as the lowest float");
            d = d > 0 ? top : -top;
        }
        v = static_cast<T>(d);
        return true;
    } else {
        static_assert(std::is_same_v<T, std::string>, "unsupported field type");
        if (!j.is_string()) return WrongType(where, notes);
        v = j.get<std::string>();
        return true;
    }
}

// FromJson with its own notes, for callers that only want the log lines.
template <class T>
bool FromJson(const Json& j, T& v, const std::string& where) {
    Notes notes;
    bool ok = FromJson(j, v, where, notes);
    notes.Log();
    return ok;
}

// Pretty-printed JSON of a record (4-space indent, one member per line).
template <class T>
std::string Write(const T& record) {
    return ToJson(record).dump(4);
}

// Parses `text` into `record` (which keeps its values where the text says nothing). Answers false,
// leaving `record` untouched, when the text is refused by Parse or is not of the record's shape.
template <class T>
bool Read(std::string_view text, T& record, const std::string& where = "json") {
    Json j;
    std::string error;
    if (!Parse(text, j, error)) return false;
    if constexpr (HasFields<T>::value) {
        if (!j.is_object()) return false;
    }
    T copy = record;
    if (!FromJson(j, copy, where)) return false;
    record = std::move(copy);
    return true;
}
}  // namespace JsonRecord
