#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Whole files by path. Contents are bytes held in strings.
namespace nm::Files {

// Whether a name, put after a folder, can only mean something inside that folder.
bool StaysInside(const std::string& name);

bool Exists(const std::string& path);
// A whole plain file. Anything else in its place (a pipe, a device, a folder) is refused unopened, so that no read
// blocks, and so is a file longer than maxBytes. `error` tells why there is nothing: no_such_file_or_directory when
// there is no file.
std::optional<std::string> Read(const std::string& path, std::error_code& error, std::size_t maxBytes = SIZE_MAX);
std::optional<std::string> Read(const std::string& path);
// The length of a plain file in bytes; 0 if there is none.
std::size_t SizeOf(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> List(const std::string& folder);

// Whenever this fails or the process dies, the file is the old one or the new one. Missing folders are made.
std::error_code WriteAtomically(const std::string& path, std::string_view contents);
std::error_code Append(const std::string& path, std::string_view contents);
std::error_code Rename(const std::string& from, const std::string& to);
// "PATH.LABEL-N" for the first N from 1 that names no file: where a damaged file is set aside.
std::string NameBeside(const std::string& path, std::string_view label);
// A file that is not there counts as removed.
std::error_code Remove(const std::string& path);
std::error_code MakeFolders(const std::string& folder);

bool IsDiskFull(std::error_code error);
// Why a write failed, in words for the player that follow "The game cannot be saved: ".
std::string PlainReason(std::error_code error);

// What the files met was not what they may touch.
enum class Refusal { NotAPlainFile = 1, TooLong };
std::error_code make_error_code(Refusal refusal);

// Lets tests fail the disk: asked before each operation of a write, and before a file is opened or read for reading,
// with the file's path (a rename's target), it answers an errno value, or 0 to go on. It may be asked from any thread.
enum class Operation { Open, Write, Sync, Close, Rename, Read };
void SetFaultInjector(std::function<int(Operation, const std::string& path)> injector);

}  // namespace nm::Files

template <>
struct std::is_error_code_enum<nm::Files::Refusal> : std::true_type {};
