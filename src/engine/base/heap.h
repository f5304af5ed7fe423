#pragma once

// How the game's memory is handed back to the system.
namespace nm::Heap {

// Once, at the start: large blocks, such as pictures, meshes and the driver's buffers, go back to the system as soon as
// they are freed, rather than staying in the heap for blocks of their size that may never come; and the driver's
// drawing threads share two heaps rather than keeping one each.
void KeepSmall();
// Gives back the pages that lie free inside the heap, as there are after a scene has gone.
void ReturnFreePages();

}  // namespace nm::Heap
