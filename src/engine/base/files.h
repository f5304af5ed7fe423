#pragma once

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
std::optional<std::string> Read(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> List(const std::string& folder);

// Whenever this fails or the process dies, the file is the old one or the new one. Missing folders are made.
std::error_code WriteAtomically(const std::string& path, std::string_view contents);
std::error_code Append(const std::string& path, std::string_view contents);
std::error_code Rename(const std::string& from, const std::string& to);
// A file that is not there counts as removed.
std::error_code Remove(const std::string& path);
std::error_code MakeFolders(const std::string& folder);

bool IsDiskFull(std::error_code error);

// Lets tests fail the disk: asked before each operation of a write, it answers an errno value, or 0 to go on.
enum class Operation { Open, Write, Sync, Close, Rename };
void SetFaultInjector(std::function<int(Operation)> injector);

}  // namespace nm::Files
