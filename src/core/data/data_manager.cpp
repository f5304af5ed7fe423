/*
 * Loads the game's data over several frames and answers which mission, level or word is current.
 * Awake takes in the tuning; DoLoadData then works out the event window, reads the level tables,
 * prepares the player's state in InitGameData, logs what CheckLevelTables finds and sorts the
 * traffic. DoLoadData clears dataLoaded and InitGameData sets it; in between, Update and
 * OnApplicationQuit do nothing. Missions and levels are looked up through RowAt, which starts a
 * table over past its end.
 */
#include "core/data/data_manager.h"

#include <algorithm>

#include "core/data/content/content_loader.h"
#include "core/data/content/table_check.h"
#include "core/data/rules/saved_times.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

// The load and the lookups. The rules of progress are in data_manager_progress.cpp.
namespace nm {
namespace {

constexpr const char* TableFolder = "data/levels/";

// Rows count from 0 and start over past the end.
template <class Row>
const Row& RowAt(const std::vector<Row>& table, int index) {
    // Static, so that a reference to it outlives the call when the table is empty. Otherwise 3
    // rows and index 4 give row 1, and a negative index gives row 0.
    static const Row defaults;
    return table.empty() ? defaults : table[std::max(index, 0) % table.size()];
}

// Levels count from 1, and a 0 is corrected in the caller's variable as well. A negative level
// reads the first row but is left as it is. With 3 rows, level 4 comes back to the first.
template <class Row>
const Row& RowOfLevel(const std::vector<Row>& table, int& level) {
    if (level == 0) level = 1;
    return RowAt(table, std::max(level, 1) - 1);
}

}  // namespace

void DataManager::Awake() {
    DataManagerBase::Awake();
    Tuning tuning = LoadTuning();
    gameConfig = std::move(tuning.gameConfig);
    bundleVersion = tuning.bundleVersion;
    eventSchedule = tuning.eventSchedule;
    useGasButton = tuning.useGasButton;
    levelCustomConfigDefault = tuning.missionReliefDefault;
    levelCustomConfigs = std::move(tuning.missionRelief);
    aiGameLevel = LoadDifficulty();
}

void DataManager::Update() {
    if (dataLoaded) KeepSavedTimesToClock();
}

void DataManager::KeepSavedTimesToClock() {
    // Update comes here each frame once the data is loaded, so a save is made only when
    // SettleSavedTimes returns true.
    if (SettleSavedTimes(player, Time::utcNow(), Time::localNow(), Booking{})) Save();
}

// Level-up rewards are not part of the file, so they are paid now or never. Paying saves.
void DataManager::OnApplicationQuit() {
    if (dataLoaded) ClaimLevelupReward();
}

Sequence DataManager::DoLoadData() {
    dataLoaded = false;
    // The window goes into gameConfig before InitGameData runs, which checks for a new event.
    const EventWindow window = EventWindowAt(eventSchedule, Time::localNow());
    gameConfig.startEventTimer = window.start;
    gameConfig.eventEndTimer = window.end;
    currentEventRemote = window.edition;
    // The end moment itself already counts as passed.
    const bool windowHasPassed = Time::localNow() >= gameConfig.eventEndTimer;
    currentEventStatus = windowHasPassed ? EventStatus::Ended : EventStatus::Coming;

    co_await LoadLevelDataMission();
    co_await LoadTrapData();
    co_await LoadLevelDataEndless();
    co_await LoadChallengePartData();
    co_await LoadChallengeLevelData();
    co_await LoadSpecialLevelData();
    co_await LoadEventLevelData();
    co_await LoadDualLevelData();
    co_await LoadWordData();
    co_await InitGameData();
    // The manager is passed twice, once as the tables and once as the catalogues. Problems are
    // logged and the load goes on.
    for (const std::string& problem : CheckLevelTables(*this, *this, gameConfig))
        Log::Error("assets/{}{}", TableFolder, problem);
    ProcessAiData();
    co_await WaitEndOfFrame();
}

// A table that does not exist is skipped. A short row ends the sequence at once, without a message
// or the wait; a malformed table is logged and the wait still follows. The name is taken by value
// because the coroutine may need it after the caller's argument is gone.
Sequence DataManager::LoadTable(std::string name, TableReader read, Wait afterwards) {
    const std::string asset = TableFolder + name + ".csv";
    if (Assets::Exists(asset)) {
        const TableResult result = (this->*read)(Assets::Read(asset));
        if (result.end == TableResult::End::ShortRow) co_return;
        if (result.end == TableResult::End::Malformed) Log::Error("assets/{}: {}", asset, result.error);
    }
    co_await afterwards;
}

// The loaders from here to LoadWordData are not coroutines themselves: they hand back the sequence
// of LoadTable, given a reader and the wait that follows it.
Sequence DataManager::LoadLevelDataMission() {
    return LoadTable("LevelData", &LevelTables::ReadMissions, WaitEndOfFrame());
}
Sequence DataManager::LoadTrapData() {
    return LoadTable("TrapData", &LevelTables::ReadTraps, NextFrame());
}
Sequence DataManager::LoadLevelDataEndless() {
    return LoadTable("LevelDataEndless", &LevelTables::ReadEndlessParts, NextFrame());
}
Sequence DataManager::LoadChallengePartData() {
    return LoadTable("ChallengePartData", &LevelTables::ReadChallengeParts, NextFrame());
}
Sequence DataManager::LoadChallengeLevelData() {
    return LoadTable("ChallengeLevelData", &LevelTables::ReadChallenges, WaitEndOfFrame());
}
Sequence DataManager::LoadSpecialLevelData() {
    return LoadTable("SpecialLevelData", &LevelTables::ReadSpecials, NextFrame());
}
Sequence DataManager::LoadEventLevelData() {
    return LoadTable("EventLevelData", &LevelTables::ReadEvents, WaitEndOfFrame());
}
Sequence DataManager::LoadDualLevelData() {
    return LoadTable("DualLevelData", &LevelTables::ReadDuals, WaitEndOfFrame());
}
Sequence DataManager::LoadWordData() {
    return LoadTable("Words", &LevelTables::ReadWords, WaitEndOfFrame());
}

Sequence DataManager::InitGameData() {
    co_await DataManagerBase::InitGameData();
    UpdateVersionInfo();
    // Each edition of the event climbs its ladder afresh.
    CheckNewEvent();
    SetCurrentMissionIndex(player.currentLevel);
    KeepSavedTimesToClock();
    // Worked out after the saved times are settled, so it compares with the result.
    canPlayEvent = Time::localNow() > player.lastLoseEvent;
    FollowEventLadder();
    SetCurrentCar(carData.GetCar(currentCarIndex()));
    co_await WaitEndOfFrame();
    // Set last: from here on Update settles the saved times and quitting claims the level-up
    // reward.
    dataLoaded = true;
}

void DataManager::ProcessAiData() {
    // Cleared first, so that a second load does not list vehicles twice. The sets hold pointers
    // into aiData.listAI: if that list grows or is replaced, they must be built again.
    aiTypeList.clear();
    aiEventTypeList.clear();
    for (const AIData& vehicle : aiData.listAI) {
        TrafficByType& set = vehicle.botId == BotId::Event ? aiEventTypeList : aiTypeList;
        set[vehicle.botType].push_back(&vehicle);
    }
}

void DataManager::ResetData() {
    DataManagerBase::ResetData();
    UpdateVersionInfo();
}

std::string DataManager::versionText() const {
    return fmt::format("VERSION {} [{}]", Application::version(), bundleVersion);
}

void DataManager::UpdateVersionInfo() {
    onVersionInfo.Emit(versionText());
}

int DataManager::BundleVersion() {
    return Instance() ? Instance()->bundleVersion : 0;
}

void DataManager::SetCurrentMissionIndex(int index) {
    // Missions count from 1. The outer max wins when there are none: min gives 0 and max makes it
    // 1.
    currentMissionIndex_ = std::max(1, std::min(index, missionCount()));
}

const LevelMissionData& DataManager::currentMission() const {
    return RowAt(levelMissionData.listLevelMission, currentMissionIndex_ - 1);
}

const LevelData& DataManager::currentLevel() const {
    constexpr int BeginnerRows = 10;  // passed over by the first missions that have no row of their own
    const int mission = currentMissionIndex_;
    // With 50 missions in total and 50 rows, mission 50 reads row 49, counted from 0. Mission 51
    // asks for row 61, which RowAt brings round to 61 % 50 = 11.
    return RowAt(levelDatas, mission > totalLevelMission() ? mission + BeginnerRows : mission - 1);
}

const SpecialLevelData& DataManager::currentLevelSpec() const {
    constexpr int WinsPerSpecial = 5;
    // A count of 5 to 9 gives row 0, and 10 to 14 gives row 1. Below 5 the index is -1, which
    // RowAt lifts to 0.
    return RowAt(specialLevelDatasList, player.completeCount / WinsPerSpecial - 1);
}

// Not const, because RowOfLevel may turn a saved level of 0 into 1.
const DualLevelData& DataManager::currentLevelDual() {
    return RowOfLevel(dualLevelDatas, player.currentLevelDual.Edit(Booking{}));
}

const ChallengeLevelData& DataManager::currentChallengeLevel() {
    return RowOfLevel(challengeLevelDatas, player.currentLevelChallenge.Edit(Booking{}));
}

const EventLevelData& DataManager::currentLevelEvent() const {
    return RowAt(eventLevelDatas, currentLevelEventIndex_ - 1);
}

// Writes the corrected ID back to the player: with 5 words, 7 becomes 2 and a negative ID becomes
// 0. An empty list makes at() throw std::out_of_range.
const std::string& DataManager::currentWordData() {
    player.currentWordID = std::max(player.currentWordID, 0);
    if (!wordDataList.empty()) player.currentWordID %= static_cast<int>(wordDataList.size());
    return wordDataList.at(player.currentWordID);
}

}  // namespace nm
