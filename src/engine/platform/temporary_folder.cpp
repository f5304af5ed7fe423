/*
 * Makes a folder of its own under the system's temporary one; mkdtemp fills in the X's in place,
 * so the path then holds the real name.
 */
#include "engine/platform/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace nm {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "nearmiss-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error{errno, std::generic_category(), "Cannot make " + path_};
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code it does not throw over files it cannot remove, which a destructor must
    // not do.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace nm
