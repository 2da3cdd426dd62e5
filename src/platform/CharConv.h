#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

// Numbers read from and written to text, independent of the locale. These are std::from_chars and
// std::to_chars, except for floating point in the web build, whose standard library has only the
// integer forms: there the C functions (always in the "C" locale in a browser) do the same work.
namespace CharConv {

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#if defined(__EMSCRIPTEN__)
    if constexpr (std::is_floating_point_v<T>) {
        // As from_chars: no leading blanks or '+', decimal only (no hexadecimal).
        if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n')
            return {first, std::errc::invalid_argument};
        char buf[64];
        size_t n = size_t(last - first) < sizeof buf - 1 ? size_t(last - first) : sizeof buf - 1;
        std::memcpy(buf, first, n);
        buf[n] = '\0';
        for (size_t i = 0; i < n; ++i)
            if (buf[i] == 'x' || buf[i] == 'X') buf[i] = '\0';
        char* end = nullptr;
        double d = std::strtod(buf, &end);
        if (end == buf) return {first, std::errc::invalid_argument};
        value = T(d);
        return {first + (end - buf), std::errc()};
    } else {
        return std::from_chars(first, last, value);
    }
#else
    return std::from_chars(first, last, value);
#endif
}

// The shortest text that reads back as the same float. `buf` holds at least 32 characters.
inline char* ShortestFloat(char* buf, size_t size, float f) {
#if defined(__EMSCRIPTEN__)
    for (int precision = 1; precision <= 9; ++precision) {
        int n = std::snprintf(buf, size, "%.*g", precision, double(f));
        if (n > 0 && std::strtof(buf, nullptr) == f) return buf + n;
    }
    int n = std::snprintf(buf, size, "%.9g", double(f));
    return buf + (n > 0 ? n : 0);
#else
    return std::to_chars(buf, buf + size, f).ptr;
#endif
}

}  // namespace CharConv
