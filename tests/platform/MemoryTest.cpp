#include "platform/Memory.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Only glibc's own allocator has these rules; a sanitizer build replaces it (and its statistics).
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

// Freeing a large mapped buffer would otherwise raise the allocator's threshold to its size, and the
// next large buffers would land on the heap and stay resident after they are freed.
TEST(Memory, LargeBuffersStayMappedOnTheirOwnAfterALargerOneWasFreed) {
    Memory::MapLargeBuffers();
    void* big = std::malloc(8 << 20);
    ASSERT_NE(big, nullptr);
    std::free(big);
    const size_t before = mallinfo2().hblkhd;
    void* buffer = std::malloc(1 << 20);
    ASSERT_NE(buffer, nullptr);
    EXPECT_GE(mallinfo2().hblkhd, before + (1 << 20));
    std::free(buffer);
    EXPECT_LT(mallinfo2().hblkhd, before + (1 << 20));
    Memory::TrimHeap();
}
#endif
