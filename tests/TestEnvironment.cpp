#include <gtest/gtest.h>

#include "platform/audio/AudioLibrary.h"
#include "platform/render/Fonts.h"
#include "platform/ui/Font.h"

namespace {
// Closes the font caches once every test has run, so a leak-checking run sees only real leaks.
// Tracks render when asked for rather than in the background, so tests that play music repeat frame for
// frame (the background path has its own test).
class CloseFontCaches : public ::testing::Environment {
public:
    void SetUp() override { AudioLibrary::SetBackgroundRendering(false); }
    void TearDown() override {
        Font::Reset();
        Fonts::Shutdown();
    }
};

const auto* const kCloseFontCaches = ::testing::AddGlobalTestEnvironment(new CloseFontCaches);
}  // namespace
