#pragma once

#include "engine/base/action.h"
#include "engine/base/ref.h"

// The way onto the main thread, and the way to put work off until the next frame.
namespace nm::Dispatch {

// Runs the action early in the next frame, unless its owner is gone by then. Safe from any thread.
void Post(Ref<const Referable> owner, Action action);

// For the engine: runs, or drops, what has been posted so far.
void RunPending();
void Clear();

}  // namespace nm::Dispatch
