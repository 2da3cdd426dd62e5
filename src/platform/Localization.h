#pragma once

#include <string>
#include <string_view>

// Translation tables in assets/lang/<Language>.json (a flat object of key -> text). Keys are the
// English texts. A key without a translation answers itself.
namespace Localization {
// Switches to "English" or "Vietnamese"; an unknown name or a missing table logs and keeps keys.
void SetLanguage(std::string_view language);
const std::string& CurrentLanguage();
// The translation of `key` in the current language, or the key itself.
const std::string& Get(const std::string& key);
// The device's preferred language as a table name: "Vietnamese" when the first preferred locale is
// Vietnamese, else "English".
std::string SystemLanguage();
// Test hook: makes SystemLanguage() answer `language` (empty restores the device's).
void OverrideSystemLanguage(std::string_view language);
}  // namespace Localization
