#include "largeblocks.h"

#include <cstdlib> // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace toolkit {

void reuseLargeBlocks()
{
#if defined(__GLIBC__)
    // Large blocks come from the heap rather than from mappings of their own,
    // and up to 512 MB freed at its top stays there for reuse.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    // One heap for every thread: what a helper thread of a dialog leaves
    // behind lies where releaseFreeBlocks gives it back.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void releaseFreeBlocks()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace toolkit
