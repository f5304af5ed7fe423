#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace nm::Files {
namespace {

namespace fs = std::filesystem;

std::function<int(Operation)> faultInjector;

// Makes a system call that answers a negative number on failure.
template <class SystemCall>
std::error_code Attempt(Operation operation, SystemCall call) {
    if (const int fault = faultInjector ? faultInjector(operation) : 0) return {fault, std::generic_category()};
    while (call() < 0) {
        if (errno != EINTR) return {errno, std::generic_category()};
    }
    return {};
}

std::error_code WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = 0;
        const auto writeSome = [&] { return written = write(file, contents.data(), contents.size()); };
        if (const auto error = Attempt(Operation::Write, writeSome)) return error;
        contents.remove_prefix(written);
    }
    return {};
}

std::error_code Write(const std::string& path, std::string_view contents, int mode, bool sync) {
    if (const auto error = MakeFolders(fs::path{path}.parent_path())) return error;
    int file = -1;
    const auto openFile = [&] { return file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, 0644); };
    if (const auto error = Attempt(Operation::Open, openFile)) return error;

    std::error_code error = WriteAll(file, contents);
    if (!error && sync) error = Attempt(Operation::Sync, [&] { return fsync(file); });
    const int closed = close(file);
    return error ? error : Attempt(Operation::Close, [&] { return errno == EINTR ? 0 : closed; });
}

// Makes a rename durable: until its folder is synced, a power cut may bring back the old name's file.
void SyncFolderOf(const std::string& path) {
    const std::string folder = fs::path{path}.parent_path().empty() ? "." : fs::path{path}.parent_path().string();
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

bool StaysInside(const std::string& name) {
    const fs::path path{name};
    const bool climbs = std::ranges::find(path, fs::path{".."}) != path.end();
    return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() && !climbs;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code ignored;
    std::ifstream file{path, std::ios::binary};
    if (!file || !fs::is_regular_file(path, ignored)) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator{folder, ignored}) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::error_code WriteAtomically(const std::string& path, std::string_view contents) {
    const std::string temporary = path + ".tmp";
    std::error_code error = Write(temporary, contents, O_TRUNC, true);
    if (!error) error = Rename(temporary, path);
    if (error) {
        Remove(temporary);
        return error;
    }
    SyncFolderOf(path);
    return {};
}

std::error_code Append(const std::string& path, std::string_view contents) {
    return Write(path, contents, O_APPEND, false);
}

std::error_code Rename(const std::string& from, const std::string& to) {
    return Attempt(Operation::Rename, [&] { return rename(from.c_str(), to.c_str()); });
}

std::error_code Remove(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    return error;
}

std::error_code MakeFolders(const std::string& folder) {
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    return error;
}

bool IsDiskFull(std::error_code error) {
    return error.value() == ENOSPC || error.value() == EDQUOT;
}

void SetFaultInjector(std::function<int(Operation)> injector) {
    faultInjector = std::move(injector);
}

}  // namespace nm::Files
