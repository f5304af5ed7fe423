#include "engine/base/heap.h"

#include <malloc.h>

namespace nm::Heap {

void KeepSmall() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_ARENA_MAX, 2);
#endif
}

void ReturnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace nm::Heap
