#pragma once

#include <string>
#include <string_view>

// Translation tables in assets/lang/<Language>.json (a flat object of key -> text). Keys are the
// English texts. A key without a translation (or with an empty one) answers itself.
namespace Localization {
// (Re)reads every table: lang/English.json and lang/Vietnamese.json. Answers false when a table is
// missing, not valid JSON or not an object (each logged with its file): the install is broken. An entry
// that is not a text is logged and answers the key's English text. Runs on first use when not called.
bool LoadTables();
// False when the last LoadTables found a table missing or broken.
bool TablesComplete();
// Switches to "English" or "Vietnamese"; an unknown name logs and changes nothing.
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
