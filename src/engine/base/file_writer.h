#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/ref.h"

// The one thread that writes the game's files, so that the main thread never waits on the disk. Each file is written
// as Files::WriteAtomically writes it, so a kill at any moment leaves the old file or the new one. Files are written
// in the order they were handed over; a copy handed over while an older copy of the same file is still waiting takes
// its place, so the newest copy wins and a file that changes every frame is written as fast as the disk allows.
//
// A file that fails is tried again by itself, after RetryDelay, and a newer copy handed over meanwhile waits for that
// turn too: a disk that keeps failing sees a few attempts a minute, not one a frame.
namespace nm::FileWriter {

using Outcome = std::function<void(std::error_code)>;
using Milliseconds = std::chrono::milliseconds;

// How long a file waits before it is tried again, after that many failures in a row.
Milliseconds RetryDelay(int failures);

// Hands over the whole new contents of a file. The outcome runs on the main thread, in a later frame, unless its owner
// is gone by then: once the copy has been tried, with the error if it failed, and if it did, once more, with no error,
// when it or a newer copy that took its place is on the disk.
void Write(std::string path, std::string contents, const Referable& owner, Outcome outcome);
// The same for taking the file away. A file that is not there counts as removed.
void Remove(std::string path, const Referable& owner, Outcome outcome);
// Adds to the end of a file, after whatever was handed over for it before, in the order handed over. A failed append
// leaves the file as it was and is tried again with those that followed. When the file would grow past `rotateAt`
// bytes, it first takes the place of "PATH.1", and a new one begins.
void Append(std::string path, std::string contents, const Referable& owner, Outcome outcome,
            std::size_t rotateAt = SIZE_MAX);

// Tries every file that failed at once, without waiting for its turn. The engine does so when the game goes to the
// background, where a phone may end it without a word.
void RetryNow();

// Blocks until everything handed over so far has been tried, but not for a write that has been on the disk longer
// than `patience`; their outcomes run in the next frame. Files that failed wait for their turn without being waited
// for. Tests and the playtest wait here, whose virtual time runs far faster than a disk.
void AwaitAll(Milliseconds patience = Milliseconds::max());

// For a quit: tries what failed once more, and waits for the disk `limit` at most, calling `whileWaiting` with the
// time waited every few hundredths of a second. Returns the files that are not on the disk, and forgets them; each
// holds its last copy that was written, or none.
std::vector<std::string> Finish(Milliseconds limit, const std::function<void(Milliseconds waited)>& whileWaiting);

}  // namespace nm::FileWriter
