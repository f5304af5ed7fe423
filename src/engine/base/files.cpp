/*
 * Wraps the system's file calls and reports failures as error codes or as an empty answer. Attempt
 * sits under the opening, reading, writing, syncing and renaming of files: it asks the fault
 * injector first, then makes the call. Read and Write open their files through OpenPlainFile, and
 * WriteAtomically writes a temporary copy before renaming it into place. The injector is shared
 * between threads, behind a mutex and a flag.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>

namespace nm::Files {
namespace {

namespace fs = std::filesystem;

// Asked from the writer's thread too. The lock is taken only once an injector has been set.
std::atomic<bool> injecting = false;
std::mutex injectorMutex;
std::function<int(Operation, const std::string&)> faultInjector;

// Zero means no fault; another value is handed on as an errno.
int InjectedFault(Operation operation, const std::string& path) {
    if (!injecting) return 0;
    // The injector runs on a copy, outside the lock, so it may call SetFaultInjector without a
    // deadlock.
    std::function<int(Operation, const std::string&)> injector;
    {
        const std::lock_guard lock{injectorMutex};
        injector = faultInjector;
    }
    return injector ? injector(operation, path) : 0;
}

// Makes a system call on the file at `path` that answers a negative number on failure.
template <class SystemCall>
std::error_code Attempt(Operation operation, const std::string& path, SystemCall call) {
    if (const int fault = InjectedFault(operation, path)) return {fault, std::generic_category()};
    while (call() < 0) {
        // EINTR means that a signal cut the call short, so it is made again.
        if (errno != EINTR) return {errno, std::generic_category()};
    }
    return {};
}

std::error_code WriteAll(int file, const std::string& path, std::string_view contents) {
    // One write may take only part: if 4 of 10 bytes go in, the next round offers the other 6.
    while (!contents.empty()) {
        ssize_t written = 0;
        const auto writeSome = [&] { return written = write(file, contents.data(), contents.size()); };
        if (const auto error = Attempt(Operation::Write, path, writeSome)) return error;
        contents.remove_prefix(written);
    }
    return {};
}

bool IsPlainFile(int file) {
    struct stat status {};
    return fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

// Leaves alone whatever is not a plain file, such as a pipe or a device, which might block or answer anything. What
// takes the name between the look and the opening is not waited for, and refused too.
std::error_code OpenPlainFile(Operation operation, const std::string& path, int flags, int& file) {
    struct stat status {};
    // A name that does not exist passes, so that O_CREAT can make the file.
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return Refusal::NotAPlainFile;
    const auto openFile = [&] { return file = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644); };
    if (const auto error = Attempt(operation, path, openFile)) return error;
    if (IsPlainFile(file)) return {};
    close(file);
    return Refusal::NotAPlainFile;
}

std::error_code ReadAll(int file, const std::string& path, std::size_t maxBytes, std::string& contents) {
    char buffer[1 << 16];
    for (;;) {
        ssize_t count = 0;
        const auto readSome = [&] { return count = read(file, buffer, sizeof buffer); };
        if (const auto error = Attempt(Operation::Read, path, readSome)) return error;
        if (count == 0) return {};
        // Checked before appending, so the contents never exceed the limit. With a limit of
        // 100000, 65536 bytes followed by 40000 are refused, while exactly 100000 pass.
        if (contents.size() + count > maxBytes) return Refusal::TooLong;
        contents.append(buffer, count);
    }
}

std::error_code Write(const std::string& path, std::string_view contents, int mode, bool sync) {
    if (const auto error = MakeFolders(fs::path{path}.parent_path())) return error;
    int file = -1;
    if (const auto error = OpenPlainFile(Operation::Open, path, O_WRONLY | O_CREAT | mode, file)) return error;

    // An append that fails part of the way is taken back, so that trying it again adds nothing twice.
    struct stat before {};
    fstat(file, &before);
    std::error_code error = WriteAll(file, path, contents);
    // The temporary copy must be on the disk before it is renamed, or a power cut could leave the
    // final name on incomplete contents. Appends go without this.
    if (!error && sync) error = Attempt(Operation::Sync, path, [&] { return fsync(file); });
    if (error && (mode & O_APPEND)) {
        [[maybe_unused]] const int kept = ftruncate(file, before.st_size);  // on such a disk, what stays stays
    }
    // Closed exactly once, outside Attempt's loop: after EINTR Linux has already freed the number,
    // and a second close could hit a file that another thread has just opened.
    const int closed = close(file);
    // The earliest error wins. The result of closing counts too, as some file systems report a
    // failed write only then.
    return error ? error : Attempt(Operation::Close, path, [&] { return errno == EINTR ? 0 : closed; });
}

// Something other than a file where the temporary copy goes, such as a folder, would make every write fail: it is
// moved aside, as an unreadable save is.
std::error_code ClearTheWayFor(const std::string& temporary) {
    struct stat status {};
    // lstat looks at the name itself, so a symbolic link is moved aside as well, even one that
    // leads to a plain file.
    if (lstat(temporary.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
    return Rename(temporary, NameBeside(temporary, "in-the-way"));
}

// Makes a rename durable: until its folder is synced, a power cut may bring back the old name's file.
void SyncFolderOf(const std::string& path) {
    // A bare file name has an empty parent, which open does not accept.
    const std::string folder = fs::path{path}.parent_path().empty() ? "." : fs::path{path}.parent_path().string();
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not reported, because the new file is already in place by now.
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

// Judges the text alone, part by part: "a/../b" is refused, "a..b" is not. A zero byte is refused
// because system calls would end the name there.
bool StaysInside(const std::string& name) {
    const fs::path path{name};
    const bool climbs = std::ranges::find(path, fs::path{".."}) != path.end();
    return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() && !climbs;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// Gives the whole contents or nothing: what was read before a failure is dropped. On success the
// error is cleared.
std::optional<std::string> Read(const std::string& path, std::error_code& error, std::size_t maxBytes) {
    int file = -1;
    if ((error = OpenPlainFile(Operation::Read, path, O_RDONLY, file))) return std::nullopt;
    std::string contents;
    error = ReadAll(file, path, maxBytes, contents);
    close(file);
    if (error) return std::nullopt;
    return contents;
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code ignored;
    return Read(path, ignored);
}

std::size_t SizeOf(const std::string& path) {
    struct stat status {};
    // A missing file counts as empty, so an append to it starts from size zero.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened gives an iterator already at its end, and so an empty list.
    // Subfolders are listed too.
    for (const auto& entry : fs::directory_iterator{folder, ignored}) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::error_code WriteAtomically(const std::string& path, std::string_view contents) {
    // Beside the target, because a rename cannot cross file systems. It replaces the old file in
    // one step.
    const std::string temporary = path + ".tmp";
    if (const std::error_code error = ClearTheWayFor(temporary)) return error;
    std::error_code error = Write(temporary, contents, O_TRUNC, true);
    if (!error) error = Rename(temporary, path);
    if (error) {
        // The outcome of this is ignored, so the caller hears why the write itself failed.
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
    // The injector is asked about the new name. In an atomic write of "x" the earlier steps ask
    // about "x.tmp", and only this one about "x".
    return Attempt(Operation::Rename, to, [&] { return rename(from.c_str(), to.c_str()); });
}

std::string NameBeside(const std::string& path, std::string_view label) {
    std::string name;
    // If "x.tmp.in-the-way-1" is taken, the answer is "x.tmp.in-the-way-2".
    for (int number = 1; name.empty() || Exists(name); ++number)
        name = path + "." + std::string{label} + "-" + std::to_string(number);
    return name;
}

std::error_code Remove(const std::string& path) {
    std::error_code error;
    // A file that is not there is no error.
    fs::remove(path, error);
    return error;
}

std::error_code MakeFolders(const std::string& folder) {
    std::error_code error;
    // Folders that exist already are no error either.
    if (!folder.empty()) fs::create_directories(folder, error);
    return error;
}

bool IsDiskFull(std::error_code error) {
    // An error number has a meaning only within its category; Attempt gives out the generic one.
    return error.category() == std::generic_category() && (error.value() == ENOSPC || error.value() == EDQUOT);
}

std::string PlainReason(std::error_code error) {
    if (error == Refusal::NotAPlainFile) return "its file is not a plain file";
    if (error.category() != std::generic_category()) return error.message();
    switch (error.value()) {
        case EACCES:
        case EPERM: return "it may not write to its data folder";
        case EROFS: return "its data folder is read-only";
        case ENOENT:
        case ENOTDIR: return "its data folder is gone";
        case EIO: return "the disk reports an error";
        default: return IsDiskFull(error) ? "the disk is full" : error.message();
    }
}

std::error_code make_error_code(Refusal refusal) {
    struct Category : std::error_category {
        const char* name() const noexcept override { return "files"; }
        std::string message(int refusal) const override {
            return static_cast<Refusal>(refusal) == Refusal::NotAPlainFile ? "not a plain file" : "too long";
        }
    };
    // Error codes keep a pointer to their category and compare it by address, so there must be one
    // instance that outlives them.
    static const Category category;
    return {static_cast<int>(refusal), category};
}

void SetFaultInjector(std::function<int(Operation, const std::string& path)> injector) {
    const std::lock_guard lock{injectorMutex};
    faultInjector = std::move(injector);
    // Set last, since InjectedFault reads it without the lock. It stays set even when an empty
    // function is passed, which then injects nothing.
    injecting = true;
}

}  // namespace nm::Files
