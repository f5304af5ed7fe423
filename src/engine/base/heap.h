#pragma once

#include <cstdint>

// How the game's memory is handed back to the system, and where it goes.
namespace nm::Heap {

// Once, at the start: large blocks, such as pictures, meshes and the driver's buffers, go back to the system as soon as
// they are freed, rather than staying in the heap for blocks of their size that may never come; the small blocks that
// each frame takes and frees stay in it; and the driver's drawing threads share two heaps rather than keeping one each.
void KeepSmall();
// Gives back the pages that lie free inside the heap, as there are after a scene has gone.
void ReturnFreePages();

// What the graphics driver holds for the game, as the parts that ask for it count it, for the benchmarks' account of
// where memory goes. Main thread only.
enum class Held { RenderTargets, Programs };
void Count(Held kind, int64_t bytes);  // negative when given back
int64_t HeldBytes(Held kind);
// The process's resident memory now.
int64_t ResidentBytes();

}  // namespace nm::Heap
