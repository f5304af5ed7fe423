// A disk that fails, sticks or crawls, for the game's files only: preloaded into the game or the playtest
// (LD_PRELOAD=libdisk_faults.so), it makes open, write, fsync and rename of the files that its rules name sleep,
// block until released, or fail with an errno value, once, a number of times, or for as long as the rule stands.
//
// DISK_FAULTS names the rules file, read again whenever it changes, so that a test can break the disk and mend it
// while the game runs. One rule a line, `#` for comments:
//
//     OPERATION NAME ACTION [TIMES]
//
//   OPERATION  open, write, fsync (fdatasync too), rename, or any
//   NAME       a pattern for the file's name without its folder, such as *.gd or preferences.json; a temporary
//              copy ("NAME.tmp") counts as its file, and a rename as its target
//   ACTION     fail ENOSPC|EIO|EROFS|EDQUOT|EACCES, sleep MILLISECONDS, or block (until the line is taken away)
//   TIMES      once, a number, or always (the default); a count is kept while its line stays the same
//
// Only files under DISK_FAULTS_UNDER, when it is set, are touched. Each fault is told on standard error.
#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

enum class Operation { Open, Write, Sync, Rename };

struct Rule {
    std::string line;  // as written, which names it
    std::string operation, pattern, action;
    int argument = 0;  // the errno value, or the milliseconds
    long times = -1;   // left; negative for always
};

using OpenFunction = int (*)(const char*, int, ...);
using OpenAtFunction = int (*)(int, const char*, int, ...);
using WriteFunction = ssize_t (*)(int, const void*, size_t);
using SyncFunction = int (*)(int);
using RenameFunction = int (*)(const char*, const char*);
using RenameAtFunction = int (*)(int, const char*, int, const char*);
using RenameAt2Function = int (*)(int, const char*, int, const char*, unsigned);
using CloseFunction = int (*)(int);

// The C library's own, found at the first call: another library may call before this one is set up.
#define REAL(type, name)                                                             \
    [] {                                                                             \
        static const auto function = reinterpret_cast<type>(dlsym(RTLD_NEXT, name)); \
        return function;                                                             \
    }()

struct State {
    std::mutex mutex;
    std::vector<Rule> rules;
    std::map<std::string, long> timesLeft;  // by line, across readings of the file
    timespec readStamp{};
    off_t readSize = -1;
    std::map<int, std::string> watched;  // open files under the folder, by descriptor: their names
};

State& state() {
    static State* const shared = new State;  // never destroyed: threads may write as the process ends
    return *shared;
}

bool Active() {
    return std::getenv("DISK_FAULTS") != nullptr;
}

void Tell(const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    if (length > 0) REAL(WriteFunction, "write")(STDERR_FILENO, text, std::min<size_t>(length, sizeof text - 1));
}

int ErrnoNamed(const std::string& name) {
    static const std::map<std::string, int> names{
        {"ENOSPC", ENOSPC}, {"EIO", EIO}, {"EROFS", EROFS}, {"EDQUOT", EDQUOT}, {"EACCES", EACCES}};
    const auto found = names.find(name);
    return found == names.end() ? EIO : found->second;
}

std::string ReadWhole(const char* path) {
    const int file = REAL(OpenFunction, "open")(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(file, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    REAL(CloseFunction, "close")(file);
    return text;
}

Rule Parse(const std::string& line) {
    Rule rule{line};
    std::istringstream words{line};
    std::string argument, times;
    words >> rule.operation >> rule.pattern >> rule.action;
    if (rule.action != "block") words >> argument;
    words >> times;
    rule.argument = rule.action == "fail" ? ErrnoNamed(argument) : std::atoi(argument.c_str());
    if (times == "once") rule.times = 1;
    if (!times.empty() && times != "once" && times != "always") rule.times = std::atol(times.c_str());
    return rule;
}

// Under the lock. Reads the rules again if their file changed.
void Refresh(State& self) {
    const char* path = std::getenv("DISK_FAULTS");
    struct stat status {};
    if (!path || stat(path, &status) != 0) {
        self.rules.clear();
        self.readSize = -1;
        return;
    }
    if (status.st_mtim.tv_sec == self.readStamp.tv_sec && status.st_mtim.tv_nsec == self.readStamp.tv_nsec &&
        status.st_size == self.readSize) {
        return;
    }
    self.readStamp = status.st_mtim;
    self.readSize = status.st_size;
    self.rules.clear();
    std::istringstream lines{ReadWhole(path)};
    for (std::string line; std::getline(lines, line);) {
        if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
        Rule rule = Parse(line);
        const auto kept = self.timesLeft.find(line);
        if (kept != self.timesLeft.end()) rule.times = kept->second;
        self.rules.push_back(rule);
    }
}

bool StandsStill(const std::string& line) {
    State& self = state();
    const std::lock_guard lock{self.mutex};
    Refresh(self);
    for (const Rule& rule : self.rules) {
        if (rule.line == line) return true;
    }
    return false;
}

const char* NameOf(Operation operation) {
    switch (operation) {
        case Operation::Open: return "open";
        case Operation::Write: return "write";
        case Operation::Sync: return "fsync";
        case Operation::Rename: return "rename";
    }
    return "";
}

bool Matches(const Rule& rule, Operation operation, const std::string& name) {
    if (rule.operation != "any" && rule.operation != NameOf(operation)) return false;
    std::string file = name;
    if (file.size() > 4 && file.ends_with(".tmp")) file.resize(file.size() - 4);
    return fnmatch(rule.pattern.c_str(), name.c_str(), 0) == 0 || fnmatch(rule.pattern.c_str(), file.c_str(), 0) == 0;
}

// The name of a file under the folder, or nothing.
std::string Watched(const char* path) {
    if (!path || !Active()) return {};
    const char* under = std::getenv("DISK_FAULTS_UNDER");
    if (under && *under && std::strncmp(path, under, std::strlen(under)) != 0) return {};
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// 0 to go on, or the errno value to fail with, after any sleep or block that a rule asks.
int Fault(Operation operation, const std::string& name) {
    if (name.empty() || !Active()) return 0;
    State& self = state();
    Rule chosen;
    {
        const std::lock_guard lock{self.mutex};
        Refresh(self);
        Rule* found = nullptr;
        for (Rule& rule : self.rules) {
            if (rule.times != 0 && Matches(rule, operation, name)) {
                found = &rule;
                break;
            }
        }
        if (!found) return 0;
        if (found->times > 0) self.timesLeft[found->line] = --found->times;
        chosen = *found;
    }
    Tell("disk faults: %s %s: %s\n", NameOf(operation), name.c_str(), chosen.line.c_str());
    if (chosen.action == "sleep") std::this_thread::sleep_for(std::chrono::milliseconds{chosen.argument});
    if (chosen.action == "block") {
        while (StandsStill(chosen.line)) std::this_thread::sleep_for(std::chrono::milliseconds{20});
        Tell("disk faults: %s %s released\n", NameOf(operation), name.c_str());
    }
    return chosen.action == "fail" ? chosen.argument : 0;
}

int Failed(int error) {
    errno = error;
    return -1;
}

mode_t ModeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

int Opened(int file, const std::string& name) {
    if (file >= 0 && !name.empty()) {
        const std::lock_guard lock{state().mutex};
        state().watched[file] = name;
    }
    return file;
}

std::string NameOfFile(int file) {
    if (!Active()) return {};
    const std::lock_guard lock{state().mutex};
    const auto found = state().watched.find(file);
    return found == state().watched.end() ? std::string{} : found->second;
}

int OpenWatched(const char* path, const std::function<int()>& open) {
    const std::string name = Watched(path);
    if (const int error = Fault(Operation::Open, name)) return Failed(error);
    return Opened(open(), name);
}

int Synced(SyncFunction sync, int file) {
    if (const int error = Fault(Operation::Sync, NameOfFile(file))) return Failed(error);
    return sync(file);
}

int Renamed(const char* from, const char* to, const std::function<int()>& rename) {
    std::string name = Watched(to);
    if (name.empty()) name = Watched(from);
    if (const int error = Fault(Operation::Rename, name)) return Failed(error);
    return rename();
}

}  // namespace

extern "C" {

// The mode, which is there only for a file that may be made, as `mode`.
#define READ_MODE(flags)                          \
    va_list arguments;                            \
    va_start(arguments, flags);                   \
    const mode_t mode = ModeOf(flags, arguments); \
    va_end(arguments)

int open(const char* path, int flags, ...) {
    READ_MODE(flags);
    return OpenWatched(path, [&] { return REAL(OpenFunction, "open")(path, flags, mode); });
}

int open64(const char* path, int flags, ...) {
    READ_MODE(flags);
    return OpenWatched(path, [&] { return REAL(OpenFunction, "open64")(path, flags, mode); });
}

int openat(int folder, const char* path, int flags, ...) {
    READ_MODE(flags);
    return OpenWatched(path, [&] { return REAL(OpenAtFunction, "openat")(folder, path, flags, mode); });
}

int openat64(int folder, const char* path, int flags, ...) {
    READ_MODE(flags);
    return OpenWatched(path, [&] { return REAL(OpenAtFunction, "openat64")(folder, path, flags, mode); });
}

ssize_t write(int file, const void* bytes, size_t count) {
    if (file > STDERR_FILENO) {
        if (const int error = Fault(Operation::Write, NameOfFile(file))) return Failed(error);
    }
    return REAL(WriteFunction, "write")(file, bytes, count);
}

int fsync(int file) {
    return Synced(REAL(SyncFunction, "fsync"), file);
}

int fdatasync(int file) {
    return Synced(REAL(SyncFunction, "fdatasync"), file);
}

int close(int file) {
    if (Active()) {
        const std::lock_guard lock{state().mutex};
        state().watched.erase(file);
    }
    return REAL(CloseFunction, "close")(file);
}

int rename(const char* from, const char* to) {
    return Renamed(from, to, [&] { return REAL(RenameFunction, "rename")(from, to); });
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    return Renamed(from, to, [&] { return REAL(RenameAtFunction, "renameat")(fromFolder, from, toFolder, to); });
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    return Renamed(from, to,
                   [&] { return REAL(RenameAt2Function, "renameat2")(fromFolder, from, toFolder, to, flags); });
}

}  // extern "C"
