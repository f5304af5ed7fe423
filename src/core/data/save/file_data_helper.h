#pragma once

#include <optional>
#include <string>

#include "engine/base/file_writer.h"

namespace nm {

struct PlayerModel;

// Save files in the data folder, by name without extension. Every failure is logged, and none is thrown.
struct FileDataHelper {
    // Also log what went well. The flow controller sets it from its debug switch.
    static inline bool LogDebug = false;

    static std::string PathOf(const std::string& fileName);

    // Nothing if there is no file, or if it was read whole and holds no record. A file that cannot be opened or read
    // throws CannotGoOn, naming it and the reason: a new game must never start over a save that may be sound.
    static std::optional<PlayerModel> Load(const std::string& fileName);

    // Encodes the record and hands it to the file writer. Whatever goes wrong, the file holds the old record or the new
    // one. The outcome, when given, runs in a later frame unless its owner is gone.
    static void Save(const std::string& fileName, const PlayerModel& data, const Referable& owner,
                     FileWriter::Outcome outcome = nullptr);

    // Renames the file, if there is one, to a name that no earlier such copy has.
    static std::error_code MoveAside(const std::string& fileName);

    // After the writes handed over before it.
    static void Delete(const std::string& fileName, const Referable& owner);
};

}  // namespace nm
