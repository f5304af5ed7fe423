#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/data/content/content_loader.h"
#include "core/data/content/table_check.h"
#include "core/data/levels/level_tables.h"
#include "core/data/player_model.h"
#include "core/data/save/nrbf_format.h"
#include "core/data/save/save_codec.h"
#include "core/data/save/save_repair.h"
#include "engine/base/json.h"
#include "engine/platform/temporary_folder.h"
#include "sdk/local/game_account.h"
#include "sdk/service_settings.h"

// What the fuzzer does with each input, and the tests with the inputs that it has kept.
namespace nm::fuzz {

inline void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

inline const Catalogues& ShippedCatalogues() {
    static const Catalogues catalogues = LoadCatalogues();
    return catalogues;
}

inline void ExerciseSaveReader(std::string_view bytes) {
    std::optional<PlayerModel> read;
    try {
        read.emplace(DecodeSave(bytes));
    } catch (const nrbf::FormatError&) {
        return;
    }
    PlayerModel& player = *read;
    const std::string written = EncodeSave(player);
    Require(EncodeSave(DecodeSave(written)) == written, "what was read can be written and read again");

    Catalogues catalogues = ShippedCatalogues();
    const std::vector<std::string> words{"APEX", "TURBO"};
    RestoreAndRepair(player, catalogues, words);
    Require(player.currentLetterID < std::ssize(words.at(player.currentWordID)), "the next letter exists");
    Require(player.currentExp >= 0 && player.playerLevel >= 1, "level and experience are usable");
    for (const CarModel& car : catalogues.carData.listCars)
        Require(car.maxSpeed().value > 0 && car.listRims.at(car.CurrentRimIndex - 1).ID > 0, "every car can be driven");
}

inline void ExerciseTableReaders(std::string_view text) {
    LevelTables tables;
    for (const auto read : {&LevelTables::ReadMissions, &LevelTables::ReadTraps, &LevelTables::ReadEndlessParts,
                            &LevelTables::ReadChallengeParts, &LevelTables::ReadChallenges, &LevelTables::ReadSpecials,
                            &LevelTables::ReadEvents, &LevelTables::ReadDuals, &LevelTables::ReadWords})
        (tables.*read)(text);
    CheckLevelTables(tables, ShippedCatalogues(), GameConfig());
}

// A save starts with a zero byte and a table never does, so real files of both kinds serve as seeds.
inline void ExerciseReaders(std::string_view input) {
    if (input.starts_with('\0')) {
        ExerciseSaveReader(input);
    } else {
        ExerciseTableReaders(input);
    }
}

// Where the settings and the account are read from: a folder of this process's own, which goes when it ends.
inline const std::string& InputFolder() {
    static const TemporaryFolder folder;
    return folder.path();
}

inline int DepthOf(const nlohmann::ordered_json& value) {
    int depth = 0;
    if (value.is_structured()) {
        for (const auto& item : value) depth = std::max(depth, DepthOf(item) + 1);
    }
    return depth;
}

// The readers of the settings, the account and the remote values, which take their JSON from the data folder or the
// network.
inline void ExerciseJsonReaders(std::string_view text) {
    std::optional<Json> document;
    try {
        document = Json::ParseOutside(text, "input");
    } catch (const AssetError&) {
        return;
    }
    Require(DepthOf(document->value()) <= Json::MaxOutsideDepth, "nothing deeper than the limit is kept");
    const std::string written =
        document->value().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    Json::ParseOutside(written, "written");

    // What a damaged account set aside beside the last input goes, so that the folder holds only this one.
    for (const auto& entry : std::filesystem::directory_iterator{InputFolder()}) std::filesystem::remove_all(entry);
    const std::string path = InputFolder() + "/input.json";
    std::ofstream{path, std::ios::binary | std::ios::trunc}.write(text.data(), std::ssize(text));
    ReadServicesFile(path, [](const Json& merged) { ServiceSettings::Read(merged); });
    const GameAccount account = GameAccount::Load(path);
    Require(account.scores.size() <= GameAccount::MaxScores, "the scores fit their table");
}

}  // namespace nm::fuzz
