#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nm {

// Shared things of one type by path ("Sounds/coin"), made on first use and kept for the life of the process.
// This is how a room gets at what a room beside or above it generates.
template <class T>
class Resources {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    // A path keeps its first factory.
    static void Register(std::string path, Factory factory) {
        entries().try_emplace(std::move(path), Entry{std::move(factory), nullptr});
    }

    // Null for an unknown path.
    static std::shared_ptr<T> Load(const std::string& path) {
        const auto found = entries().find(path);
        if (found == entries().end()) return nullptr;
        Entry& entry = found->second;
        if (!entry.made) entry.made = entry.factory();
        return entry.made;
    }

    // The paths at any depth under a folder, sorted.
    static std::vector<std::string> PathsIn(const std::string& folder) {
        std::vector<std::string> paths;
        for (const auto& [path, entry] : entries()) {
            if (path.starts_with(folder + "/")) paths.push_back(path);
        }
        return paths;
    }

private:
    struct Entry {
        Factory factory;
        std::shared_ptr<T> made;
    };

    static std::map<std::string, Entry>& entries() {
        static std::map<std::string, Entry> instance;
        return instance;
    }
};

}  // namespace nm
