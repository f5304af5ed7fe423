/*
 * Turns a file name into a path in the data folder and carries player records between that file
 * and memory. Loading and moving aside are done when the call returns, while saving and deleting
 * are handed to FileWriter, which reports the result to a callback. The save codec does the
 * conversion, so what is left here is paths, errors and log lines.
 */
#include "core/data/save/file_data_helper.h"

#include "core/data/player_model.h"
#include "core/data/save/nrbf_format.h"
#include "core/data/save/save_codec.h"
#include "engine/base/action.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"

namespace nm {

std::string FileDataHelper::PathOf(const std::string& fileName) {
    return Application::DataPath(fileName + ".gd");
}

std::optional<PlayerModel> FileDataHelper::Load(const std::string& fileName) {
    const std::string path = PathOf(fileName);
    std::error_code error;
    const std::optional<std::string> bytes = Files::Read(path, error);
    // A missing file must be sorted out before the check below, which would otherwise stop the
    // game whenever there is no save yet.
    if (error == std::errc::no_such_file_or_directory) {
        if (LogDebug) Log::Warning("[LoadData] Error {} NOT found", fileName);
        return std::nullopt;
    }
    if (!bytes) {
        throw CannotGoOn{fmt::format("The save {} cannot be read: {}. The game stops, and has changed nothing.", path,
                                     error.message())};
    }
    try {
        PlayerModel player = DecodeSave(*bytes);
        if (LogDebug) Log::Info("[LoadData] Done: {}", fileName);
        return player;
    } catch (const nrbf::FormatError& error) {
        // The caller gets the same empty result as for a missing file, and the file stays where it
        // is. A later Save under this name replaces it unless MoveAside runs first.
        Log::Error("[LoadData] Cannot read {}: {}", path, error.what());
        return std::nullopt;
    }
}

void FileDataHelper::Save(const std::string& fileName, const PlayerModel& data, const Referable& owner,
                          FileWriter::Outcome outcome) {
    std::string path = PathOf(fileName);
    // Asked before the write, since afterwards the file exists either way.
    const bool replaces = LogDebug && Files::Exists(path);
    // The record is encoded before Write is called, so later changes to it do not reach this save.
    // The callback holds copies of the path, name and outcome because it can run after this
    // function has returned.
    FileWriter::Write(path, EncodeSave(data), owner, [=](std::error_code failure) {
        if (failure) {
            Log::Error("[FileData] Cannot write {}: {}", path, failure.message());
        } else if (LogDebug) {
            Log::Info("[FileData] Save Done: {}{}\n{}", fileName, replaces ? " " + Time::localNow().ToString() : "",
                      path);
        }
        Call(outcome, failure);
    });
}

std::error_code FileDataHelper::MoveAside(const std::string& fileName) {
    const std::string path = PathOf(fileName);
    // Having nothing to move counts as success.
    if (!Files::Exists(path)) return {};
    const std::string aside = Files::NameBeside(path, "unreadable");
    const std::error_code failure = Files::Rename(path, aside);
    if (failure) {
        Log::Error("[FileData] Cannot move {} aside: {}", path, failure.message());
    } else {
        Log::Warning("[FileData] The unreadable save was moved to {}", aside);
    }
    return failure;
}

void FileDataHelper::Delete(const std::string& fileName, const Referable& owner) {
    std::string path = PathOf(fileName);
    FileWriter::Remove(path, owner, [path](std::error_code failure) {
        if (failure) {
            Log::Error("[FileData] Cannot delete {}: {}", path, failure.message());
        } else {
            Log::Info("ResetData DONE!");
        }
    });
}

}  // namespace nm
