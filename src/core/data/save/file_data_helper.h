#pragma once

#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace nm {

struct PlayerModel;

// Save files in the data folder, by name without extension. Every failure is logged, and none is thrown.
struct FileDataHelper {
    using ErrorCallback = std::function<void(std::error_code)>;

    // Also log what went well. The flow controller sets it from its debug switch.
    static inline bool LogDebug = false;

    static std::string PathOf(const std::string& fileName);

    // Nothing if there is no file, or if it was read whole and holds no record. A file that cannot be opened or read
    // throws CannotGoOn, naming it and the reason: a new game must never start over a save that may be sound.
    static std::optional<PlayerModel> Load(const std::string& fileName);

    // Whatever goes wrong, the file holds the old record or the new one.
    static void Save(const std::string& fileName, const PlayerModel& data, const ErrorCallback& error = nullptr);

    // Renames the file, if there is one, to a name that no earlier such copy has.
    static std::error_code MoveAside(const std::string& fileName);

    static void Delete(const std::string& fileName);
};

}  // namespace nm
