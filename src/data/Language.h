#pragma once

#include <string_view>

// Interface language, stored as its integer value in "config.json".
enum class Language : int { EN = 0, VI = 1 };

// The localisation table's name of a language: "English" or "Vietnamese".
constexpr std::string_view LanguageName(Language language) {
    return language == Language::VI ? "Vietnamese" : "English";
}
