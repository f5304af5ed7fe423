#pragma once

#include <functional>
#include <string>
#include <system_error>

#include "engine/base/ref.h"

// The one thread that writes the game's files, so that the main thread never waits on the disk. Each file is written
// as Files::WriteAtomically writes it, so a kill at any moment leaves the old file or the new one. Files are written
// in the order they were handed over; a copy handed over while an older copy of the same file is still waiting takes
// its place, so the newest copy wins and a file that changes every frame is written as fast as the disk allows.
namespace nm::FileWriter {

// With no error once the copy, or a newer copy of the same file that took its place, is on the disk.
using Outcome = std::function<void(std::error_code)>;

// Hands over the whole new contents of a file. The outcome runs on the main thread, in a later frame, unless its owner
// is gone by then.
void Write(std::string path, std::string contents, const Referable& owner, Outcome outcome);
// The same for taking the file away. A file that is not there counts as removed.
void Remove(std::string path, const Referable& owner, Outcome outcome);

// Blocks until everything handed over so far is on the disk; their outcomes run in the next frame. A quit waits here,
// and so do tests, whose virtual time runs far faster than a disk.
void AwaitAll();

}  // namespace nm::FileWriter
