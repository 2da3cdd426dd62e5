#include <gtest/gtest.h>

#include "platform/render/Fonts.h"
#include "platform/ui/Font.h"

namespace {
// Closes the font caches once every test has run, so a leak-checking run sees only real leaks.
class CloseFontCaches : public ::testing::Environment {
  public:
    void TearDown() override {
        Font::Reset();
        Fonts::Shutdown();
    }
};

const auto* const kCloseFontCaches = ::testing::AddGlobalTestEnvironment(new CloseFontCaches);
}  // namespace
