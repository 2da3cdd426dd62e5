#pragma once

#include <cstdint>
#include <string>

// Whole numbers with the digit grouping of the current culture: "1,234,567" in English, "1.234.567" in
// Vietnamese. The culture follows the localisation's current language unless one is set explicitly.
namespace NumberFormat {
enum class Culture { FollowLanguage, English, Vietnamese };

void SetCulture(Culture culture);
Culture culture();
// The culture in effect (FollowLanguage resolved).
Culture EffectiveCulture();
char GroupSeparator();
// Grouped digits, a leading '-' for negative values.
std::string Grouped(int64_t value);
}  // namespace NumberFormat
