/*
 * Takes an exclusive system lock on the data folder itself, held through an open descriptor for as
 * long as the object lives.
 */
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include <fmt/core.h>

#include "engine/base/files.h"
#include "engine/platform/application.h"

namespace nm {

FolderLock::FolderLock(const std::string& folder) {
    Files::MakeFolders(folder);
    // Closing on exec keeps a program started from the game from inheriting the lock.
    file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) throw CannotGoOn{fmt::format("Cannot use the data folder {}: {}", folder, strerror(errno))};
    if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(file);
        throw CannotGoOn{fmt::format("Another copy of the game is using the data folder {}", folder)};
    }
}

FolderLock::~FolderLock() {
    close(file);
}

}  // namespace nm
