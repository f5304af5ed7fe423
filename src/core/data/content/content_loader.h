#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/data/ai_game_level.h"
#include "core/data/catalogues/catalogues.h"
#include "core/data/game_config.h"
#include "core/data/rules/event_window.h"
#include "engine/base/json.h"

// Reads the JSON files of assets/data/, which docs/content.md describes. Whatever is missing, misnumbered or points at
// nothing throws an AssetError that names the file and the field.
namespace nm {

// Gives the document of an asset name.
using ContentSource = std::function<Json(std::string_view assetName)>;

// What tuning.json holds.
struct Tuning {
    GameConfig gameConfig;
    int bundleVersion = 0;
    EventSchedule eventSchedule;
    bool useGasButton = true;
    LevelCustomConfig missionReliefDefault;
    std::vector<LevelCustomConfig> missionRelief;
};

Tuning LoadTuning(const ContentSource& source = Json::Load);
AIGameLevel LoadDifficulty(const ContentSource& source = Json::Load);
LanguageData LoadLanguages(const ContentSource& source = Json::Load);

// As on a first run: every car wears its stock parts.
Catalogues LoadCatalogues(const ContentSource& source = Json::Load);

}  // namespace nm
