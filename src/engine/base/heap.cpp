#include "engine/base/heap.h"

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace nm::Heap {
namespace {

std::array<int64_t, 2> held{};

}  // namespace

void KeepSmall() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_ARENA_MAX, 2);
    // The driver takes several MB in small blocks as frames draw and frees them as they are presented. Given back each
    // time, they came back as fresh pages, hundreds a frame, each faulted in and cleared again.
    constexpr int FramesChurn = 16 << 20;
    mallopt(M_TRIM_THRESHOLD, FramesChurn);
#endif
}

void ReturnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Count(Held kind, int64_t bytes) {
    held[static_cast<size_t>(kind)] += bytes;
}

int64_t HeldBytes(Held kind) {
    return held[static_cast<size_t>(kind)];
}

int64_t ResidentBytes() {
    // The second number of statm counts the resident pages.
    std::ifstream statm{"/proc/self/statm"};
    int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace nm::Heap
