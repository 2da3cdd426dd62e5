/*
 * Checks that whole numbers are grouped in threes, with commas for English and dots for
 * Vietnamese. The table sets each culture explicitly, while the last test lets the culture follow
 * the current language and then overrides it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/Localization.h"
#include "platform/ui/NumberFormat.h"

namespace {
struct GroupCase {
    int64_t value;
    const char* english;
    const char* vietnamese;
};

class NumberFormatTable : public ::testing::TestWithParam<GroupCase> {
protected:
    // The culture is static and outlasts a test, so it is handed back to the language setting
    // after each row.
    void TearDown() override { NumberFormat::SetCulture(NumberFormat::Culture::FollowLanguage); }
};
}  // namespace

TEST_P(NumberFormatTable, GroupsDigitsByCulture) {
    const GroupCase& c = GetParam();
    NumberFormat::SetCulture(NumberFormat::Culture::English);
    EXPECT_EQ(NumberFormat::Grouped(c.value), c.english);
    NumberFormat::SetCulture(NumberFormat::Culture::Vietnamese);
    EXPECT_EQ(NumberFormat::Grouped(c.value), c.vietnamese);
}

// The rows sit at the edges of grouping: 999 against 1000, a full leading group (100000) and -999,
// where no separator may follow the sign. The smallest int64_t has no positive counterpart, so
// negating it in that type would overflow.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormatTable,
    ::testing::Values(GroupCase{0, "0", "0"}, GroupCase{7, "7", "7"}, GroupCase{999, "999", "999"},
                      GroupCase{1000, "1,000", "1.000"}, GroupCase{1234567, "1,234,567", "1.234.567"},
                      GroupCase{100000, "100,000", "100.000"}, GroupCase{-1234, "-1,234", "-1.234"},
                      GroupCase{-999, "-999", "-999"},
                      GroupCase{std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808",
                                "-9.223.372.036.854.775.808"}));

TEST(NumberFormatTest, FollowsTheCurrentLanguageUnlessSet) {
    NumberFormat::SetCulture(NumberFormat::Culture::FollowLanguage);
    Localization::SetLanguage("Vietnamese");
    EXPECT_EQ(NumberFormat::Grouped(1234567), "1.234.567");
    Localization::SetLanguage("English");
    EXPECT_EQ(NumberFormat::Grouped(1234567), "1,234,567");
    // The language is still English here, so the dots show that an explicit culture wins over it.
    NumberFormat::SetCulture(NumberFormat::Culture::Vietnamese);
    EXPECT_EQ(NumberFormat::Grouped(1234567), "1.234.567");
    NumberFormat::SetCulture(NumberFormat::Culture::FollowLanguage);
}
