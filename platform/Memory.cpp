#include "platform/Memory.h"

#include <cstdlib> // says whether the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    // A fixed bound also stops the C library from moving it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void ReuseLargeBlocks() {
#if defined(__GLIBC__)
    // The largest bound the sliding one reaches, and the heap trimmed only above twice that,
    // as the sliding bound keeps it.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace platform
