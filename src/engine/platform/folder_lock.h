#pragma once

#include <string>

namespace nm {

// Claims a data folder for this process, making it if need be. Throws if another process holds it. The system lets
// go of it when the process dies, however that happens.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file;
};

}  // namespace nm
