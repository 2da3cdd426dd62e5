#pragma once

#include <string>
#include <string_view>
#include <utility>

// The name of an enumeration value, read from the compiler's own spelling of a template argument. Covers
// values -8..127, which holds every enumeration of the game; other values answer their number. The
// enumeration needs a fixed underlying type (an enum class, or `enum X : int`), so that every value in
// that range is a valid constant of it.
namespace EnumName {
namespace detail {
constexpr int kMin = -8;
constexpr int kMax = 128;

template <auto V>
constexpr std::string_view Spelling() {
    return __PRETTY_FUNCTION__;
}

// "... [with auto V = Easing::_3_Cubic_Default; ...]" gives "_3_Cubic_Default"; a value that is not an
// enumerator is spelled as a cast ("(Easing::EasingType)9") and gives "".
template <auto V>
constexpr std::string_view Of() {
    std::string_view s = Spelling<V>();
    size_t at = s.find("V = ");
    if (at == std::string_view::npos) return {};
    s.remove_prefix(at + 4);
    size_t end = s.find_first_of(";]");
    if (end != std::string_view::npos) s = s.substr(0, end);
    if (s.empty() || s.front() == '(' || (s.front() >= '0' && s.front() <= '9') || s.front() == '-')
        return {};
    size_t colon = s.rfind("::");
    if (colon != std::string_view::npos) s.remove_prefix(colon + 2);
    return s;
}

template <class E, int... I>
std::string_view Lookup(E value, std::integer_sequence<int, I...>) {
    static constexpr std::string_view names[] = {Of<static_cast<E>(I + kMin)>()...};
    int i = int(value) - kMin;
    return i >= 0 && i < int(sizeof...(I)) ? names[i] : std::string_view{};
}
}  // namespace detail

template <class E>
std::string Get(E value) {
    std::string_view n =
        detail::Lookup(value, std::make_integer_sequence<int, detail::kMax - detail::kMin>{});
    if (!n.empty()) return std::string(n);
    return std::to_string(static_cast<long long>(value));
}
}  // namespace EnumName
