/*
 * Turns a whole number into text with digit groups, taking the separator from a process-wide
 * culture setting. That setting is resolved again on each call, so a change of language shows in
 * the next number formatted.
 */
#include "platform/ui/NumberFormat.h"

#include "platform/Localization.h"

namespace {
NumberFormat::Culture g_culture = NumberFormat::Culture::FollowLanguage;
}  // namespace

void NumberFormat::SetCulture(Culture c) {
    g_culture = c;
}

NumberFormat::Culture NumberFormat::culture() {
    return g_culture;
}

NumberFormat::Culture NumberFormat::EffectiveCulture() {
    if (g_culture != Culture::FollowLanguage) return g_culture;
    return Localization::CurrentLanguage() == "Vietnamese" ? Culture::Vietnamese : Culture::English;
}

char NumberFormat::GroupSeparator() {
    return EffectiveCulture() == Culture::Vietnamese ? '.' : ',';
}

std::string NumberFormat::Grouped(int64_t value) {
    // Work on the magnitude as unsigned, so that the most negative value does not overflow.
    uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    const char sep = GroupSeparator();
    std::string out;
    out.reserve(size_t(n + n / 3 + 1));
    if (value < 0) out += '-';
    // The digits were stored lowest first, so counting down writes them in reading order. For
    // 1234567 separators follow i = 6 and i = 3; the i > 0 test keeps one off the end.
    for (int i = n - 1; i >= 0; --i) {
        out += digits[i];
        if (i > 0 && i % 3 == 0) out += sep;
    }
    return out;
}
