#include "platform/Memory.h"

#include <cstdlib>  // brings in the C library's feature macros (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void Memory::MapLargeBuffers() {
#if defined(__GLIBC__)
    static const bool set = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
    (void)set;
#endif
}

void Memory::TrimHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
