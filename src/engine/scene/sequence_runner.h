#pragma once

#include "engine/scene/sequence.h"

namespace nm {

class Component;

// Keeps the started sequences and resumes them when their waits are over. The game goes through Component.
namespace SequenceRunner {

enum class Phase { Step, Frame, EndOfFrame };

RunningSequence Start(Component& owner, Sequence sequence);
void StopAllOf(const Component& owner);
void Resume(Phase phase);
// Frees the ended ones; only called while none is executing.
void Sweep();

}  // namespace SequenceRunner
}  // namespace nm
