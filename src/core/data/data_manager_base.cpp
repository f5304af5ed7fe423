/*
 * Brings the player's record up from the catalogues and the save file, and keeps both in step
 * while the game runs. InitGameData reads the catalogues, lays down a default record, then
 * replaces it with the saved one if there is one. The flag lists live unpacked in memory, so Save
 * packs them and the catalogues' states into the record before it hands that to the writer. Gold,
 * diamonds and tutorials change through methods that can save on the spot; nitro and the car
 * selection leave saving to the caller.
 */
#include "core/data/data_manager_base.h"

#include "core/data/content/content_loader.h"
#include "core/data/saturating.h"
#include "core/data/save/bit_list.h"
#include "core/data/save/file_data_helper.h"
#include "core/data/save/save_repair.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"

namespace nm {
namespace {

// Draws evenly among the cars that pass the test, and gives `fallback`, which may be null, if none
// does. The pointers lead into listCars itself, so they last only as long as its entries stay put.
template <class Predicate>
CarModel* PickCar(CarData& cars, Predicate isCandidate, CarModel* fallback) {
    std::vector<CarModel*> candidates;
    for (CarModel& car : cars.listCars) {
        if (isCandidate(car)) candidates.push_back(&car);
    }
    return candidates.empty() ? fallback : Random::game().Pick(candidates);
}

CarModel* LastCar(CarData& cars) {
    return cars.listCars.empty() ? nullptr : &cars.listCars.back();
}

}  // namespace

void DataManagerBase::Awake() {
    StaticInstance::Awake();
    // The load and every save use this name, so it must be set before InitGameData runs.
    SAVEFILE = Application::identifier();
    percent_ = Random::game().Range(1, 100);
}

Sequence DataManagerBase::InitGameData() {
    // The assignment below replaces the car list, which would leave these pointing at cars that
    // are gone.
    currentCar_ = currentCarEvent_ = currentAICar = currentAICarEvent = nullptr;
    static_cast<Catalogues&>(*this) = LoadCatalogues();
    // Sized before the save is read, because unpacking takes the number of flags from the list's
    // present length.
    eventClaimSaveDatas.assign(eventData.listDatas.size(), false);
    SetDefaultData();

    if (std::optional<PlayerModel> saved = FileDataHelper::Load(SAVEFILE)) {
        player = std::move(*saved);
        RestoreAndRepair(player, *this, wordDataList);
        // Comes after the repair, so that the flags are unpacked from the record as it will be
        // used.
        UpdateBoolSaveListFromSaveData();
    } else {
        // Set before Save, so that a file without a record is moved away first and not
        // overwritten.
        mustMoveSaveAside = true;
        Save();
    }
    // The only wait in the load: everything above runs within one frame.
    co_await WaitEndOfFrame();
}

void DataManagerBase::SetDefaultData() {
    PlayerModel fresh;
    fresh.namePlayer = fresh.plateNumberString = PlayerModel::DefaultName;
    fresh.dayLogin = 0;
    // Starting in the running edition means that CheckNewEvent finds nothing to reset for a new
    // player.
    fresh.currentEventCount = currentEventRemote;
    fresh.canClaimDailyReward = false;
    for (const AchievementModel& achievement : achievementData.datas)
        fresh.achievementSaveModels.push_back({achievement.index, ClaimType::LOCK});

    // These outlast the defaults.
    fresh.levelResultDatas = player.levelResultDatas;
    fresh.achievementSaveData = player.achievementSaveData;
    fresh.missionPointCollected.Set(player.missionPointCollected, Booking{});
    fresh.currentWordID = player.currentWordID;
    fresh.currentLetterID = player.currentLetterID;
    // Assigns into the same object, so the reference levelResultDatas stays valid and now shows
    // the new record's results.
    player = std::move(fresh);

    for (CarModel& car : carData.listCars) {
        car.CurrentAds = 0;
        FitStockParts(car);
    }
    levelResultDatas.missionResult.ResetLoseStatus(Booking{});
    // Sizes and clears the tutorial and rival-speed flags. The event claims are not among them;
    // InitGameData sizes those.
    GetBoolSaveList();
}

void DataManagerBase::Save() {
    // The car list is empty until the catalogues are read, and a save made then would hold no car
    // states.
    if (carData.listCars.empty()) {
        Log::Error("SAVE GAME ERROR: _gameData isLoaded {}", dataLoaded ? "True" : "False");
        return;
    }
    SaveTutorialStatus();
    CopyStatesTo(player);

    if (mustMoveSaveAside) {
        // If the move fails the flag stays set and nothing is written, so the next Save tries the
        // move again.
        if (const std::error_code error = FileDataHelper::MoveAside(SAVEFILE)) return OnSaveError(error);
        mustMoveSaveAside = false;
    }
    FileDataHelper::Save(SAVEFILE, player, *this, [this](std::error_code error) {
        if (error) return OnSaveError(error);
        // Forgetting the last failure lets the same one be told again if it returns after a good
        // save.
        lastSaveFailure.clear();
    });
}

void DataManagerBase::OnSaveError(std::error_code error) {
    Log::Error("SAVE GAME ERROR: {}", error.message());
    // Logs every failure but tells only a change: disk full twice in a row emits once, while disk
    // full, another error, then disk full emits three times.
    if (std::exchange(lastSaveFailure, error) == error) return;
    if (Files::IsDiskFull(error)) {
        DiskFullAction.Emit();
    } else {
        SaveFailedAction.Emit(Files::PlainReason(error));
    }
}

void DataManagerBase::ResetData() {
    Preferences::DeleteAll();
    FileDataHelper::Delete(SAVEFILE, *this);
}

void DataManagerBase::UnlockAll() {
    constexpr int MissionsOpened = 40;
    carData.UnlockAll();
    player.currentLevel.Set(MissionsOpened, Booking{});
    gameConfig.levelUnlockEndless = gameConfig.levelUnlockDual = 0;
    gameConfig.levelUnlockPoliceChase = gameConfig.levelUnlockChallenge = 0;
    Save();
}

void DataManagerBase::GetBoolSaveList() {
    tutorialSaveList.assign(TutorialCount, false);
    aiSpeedExtraSaveList.assign(aiGameLevel.AiDiffRandomListCount(), false);
    aiSpeedEventExtraSaveList = aiSpeedExtraSaveList;
}

// Each list's own length says how many flags to unpack, so the lists must have been sized first.
void DataManagerBase::UpdateBoolSaveListFromSaveData() {
    eventClaimSaveDatas = RetrieveBoolList(player.eventClaimSaveData, eventClaimSaveDatas.size());
    tutorialSaveList = RetrieveBoolList(player.tutorialSaveData, tutorialSaveList.size());
    aiSpeedExtraSaveList = RetrieveBoolList(player.aiRandomSpeedSaveData, aiSpeedExtraSaveList.size());
    aiSpeedEventExtraSaveList = RetrieveBoolList(player.aiRandomSpeedSaveDataEvent, aiSpeedEventExtraSaveList.size());
}

void DataManagerBase::SaveTutorialStatus() {
    player.eventClaimSaveData = SaveBoolList(eventClaimSaveDatas);
    player.tutorialSaveData = SaveBoolList(tutorialSaveList);
    player.aiRandomSpeedSaveData = SaveBoolList(aiSpeedExtraSaveList);
    player.aiRandomSpeedSaveDataEvent = SaveBoolList(aiSpeedEventExtraSaveList);
}

bool DataManagerBase::GetTutorialStatus(TutorialID tutorialID) const {
    return tutorialSaveList.at(static_cast<std::size_t>(tutorialID));
}

void DataManagerBase::SetTutorialDone(TutorialID tutorialID) {
    tutorialSaveList.at(static_cast<std::size_t>(tutorialID)) = true;
    Save();
}

bool DataManagerBase::HasHeardTalk(TutorialID tutorialID) const {
    return heardTalks.at(static_cast<std::size_t>(tutorialID));
}

void DataManagerBase::SetTalkHeard(TutorialID tutorialID) {
    heardTalks.at(static_cast<std::size_t>(tutorialID)) = true;
}

void DataManagerBase::OnGoldChange(int value, Booking right) {
    if (value == 0) return;
    AddSaturating(player.goldCollected.Edit(right), value);
    // Counts income only: earning 500 and then spending 200 leaves this total 500 higher and the
    // balance 300 higher.
    if (value > 0) AddSaturating(player.totalGoldCollect, value);
    Save();
}

// With `needSave` false the caller must save later, as ClaimLevelupReward does to write gold and
// diamonds together.
void DataManagerBase::OnDiamondChange(int value, bool needSave, Booking right) {
    if (value == 0) return;
    AddSaturating(player.diamondCollected.Edit(right), value);
    if (needSave) Save();
}

void DataManagerBase::OnRateApp() {
    OnGoldChange(SaturatedInt(gameConfig.BonusGoldRate), Booking{});
    OnDiamondChange(SaturatedInt(gameConfig.BonusDiamondRate), true, Booking{});
}

void DataManagerBase::AddNitro(int amount) {
    AddSaturating(player.nitroCollected, amount);
}

CarModel& DataManagerBase::CurrentCar() {
    // Looked up on first use and then kept, so changing the index alone does not change the car.
    // Saved places count from 1, hence the minus one. Part bonuses are applied by SetCurrentCar,
    // not here.
    if (!currentCar_) currentCar_ = &carData.listCars.at(currentCarIndex() - 1);
    return *currentCar_;
}

void DataManagerBase::SetCurrentCar(CarModel* car) {
    currentCar_ = car;
    if (car) ApplyPartBonuses(*car);
}

int DataManagerBase::currentCarIndex() {
    // A saved place that the catalogue no longer has falls back to the first car, and the record
    // is corrected too.
    if (!carData.GetCar(player.CurrentCarIndex)) player.CurrentCarIndex = 1;
    return player.CurrentCarIndex;
}

void DataManagerBase::SetCurrentCarIndex(int index) {
    player.CurrentCarIndex = dataLoaded && carData.GetCar(index) ? index : 1;
}

void DataManagerBase::SetCurrentCarEvent(CarModel* car) {
    currentCarEvent_ = car ? car : LastCar(carData);
}

void DataManagerBase::PickNewCarAiModel() {
    currentAICar = PickCar(
        carData, [](const CarModel& car) { return car.CarGhost; }, LastCar(carData));
}

// With no event car in the catalogue the rival drives the player's own event car, which is null
// until one has been set.
void DataManagerBase::PickNewCarAiModelForEvent() {
    const auto isEventCar = [](const CarModel& car) { return car.UnlockType == PRICE_TYPE::EVENTS; };
    currentAICarEvent = PickCar(carData, isEventCar, currentCarEvent_);
}

bool DataManagerBase::LoadAdsOpen() const {
    // Open to a player who has yet to choose a language or an age. Otherwise the draw decides:
    // with ShowRemoveAds at 30, runs that drew 1 to 30 pass and 31 to 99 do not.
    return !player.chooseLang || !player.chooseAge || remoteConfig.ShowRemoveAds >= percent_;
}

const LevelCustomConfig& DataManagerBase::currentLevelCustomConfig() const {
    // Levels count from 1 and the list from 0: with three entries, level 3 reads entry 2 and level
    // 4 gets the default.
    const int level = player.currentLevel;
    return level >= 1 && level <= std::ssize(levelCustomConfigs) ? levelCustomConfigs[level - 1]
                                                                 : levelCustomConfigDefault;
}

}  // namespace nm
