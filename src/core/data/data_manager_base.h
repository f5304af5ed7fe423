#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "core/data/ai_game_level.h"
#include "core/data/catalogues/catalogues.h"
#include "core/data/game_config.h"
#include "core/data/levels/level_tables.h"
#include "core/data/player_model.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"

namespace nm {

class DataManager;

// The half of the data manager that keeps the player's state: the record and its file, the cars, the currencies.
// The catalogues (carData, gachaData...) and the level tables (levelDatas...) are its fields too; they are empty until
// the load. Pointers to their entries stay valid from then on.
class DataManagerBase : public StaticInstance<DataManager>, public Catalogues, public LevelTables {
public:
    // The save file's name without extension; the application's identifier once the manager is awake.
    static inline std::string SAVEFILE = "game";

    PlayerModel player;
    LevelResultDatas& levelResultDatas = player.levelResultDatas;
    GameConfig gameConfig;
    AIGameLevel aiGameLevel;
    RemoteConfig remoteConfig;
    LetterDatas letterDatas;
    std::vector<LevelCustomConfig> levelCustomConfigs;  // for the first missions
    LevelCustomConfig levelCustomConfigDefault;

    bool dataLoaded = false;
    bool firebaseRemoteLoaded = false;
    bool useGasButton = true;  // otherwise the car is always at full throttle
    bool DebugMode = false;    // the mission table is read again for every race
    bool sessionVip = false;   // no ads until the game ends

    EventStatus currentEventStatus = EventStatus::Coming;
    int currentEventRemote = 1;             // the edition of the event that the game runs; a new player starts in it
    bool canPlayEvent = false;              // false during the lock that follows a lost Event race
    std::vector<bool> eventClaimSaveDatas;  // whether the prize of step n + 1 was taken

    CarModel* currentAICar = nullptr;  // the rival's, in Dual races
    CarModel* currentAICarEvent = nullptr;

    // A save failed for lack of room, or for another reason, given in plain words. Each is told once while it lasts:
    // again only after a save has gone well or failed for another reason.
    Signal<> DiskFullAction;
    Signal<const std::string&> SaveFailedAction;

    // Hands the record, with the catalogues' states, to the file writer at once. A failure is logged and told in a
    // later frame, and changes nothing in memory; the writer tries the newest record again by itself.
    void Save();
    void SetDefaultData();
    // Deletes the file and the preferences. What is in memory stays, and is written by the next save.
    virtual void ResetData();
    // For debugging: all cars, parts and modes, and most missions.
    void UnlockAll();

    // A negative amount spends; the caller checks the balance first. Nothing is told of the change.
    void OnGoldChange(int value, Booking right);  // saves
    void OnDiamondChange(int value, bool needSave, Booking right);
    void OnRateApp();
    // The nitro stock. Changing it does not save.
    int nitroCollection() const { return player.nitroCollected; }
    void SetNitroCollection(int value) { player.nitroCollected = value; }
    void AddNitro(int amount);

    // The selected car, and its saved place in the catalogue (from 1). To change the selection, set both.
    CarModel& CurrentCar();
    void SetCurrentCar(CarModel* car);  // also applies its parts' bonuses
    int currentCarIndex();
    void SetCurrentCarIndex(int index);

    // The player's car in Event races; null until one is set. Setting null picks the catalogue's last.
    CarModel* currentCarEvent() const { return currentCarEvent_; }
    void SetCurrentCarEvent(CarModel* car);
    void PickNewCarAiModel();
    void PickNewCarAiModelForEvent();

    bool GetTutorialStatus(TutorialID tutorialID) const;
    void SetTutorialDone(TutorialID tutorialID);  // saves
    // In this run: a lesson whose talk has been heard, and that was cut short, comes again without it.
    bool HasHeardTalk(TutorialID tutorialID) const;
    void SetTalkHeard(TutorialID tutorialID);

    // Pack the tutorial, event and rival-speed flags into the record's masks, and unpack them. Save and load do so.
    void SaveTutorialStatus();
    void UpdateBoolSaveListFromSaveData();

    bool VipUser() const { return player.removeAds || sessionVip; }
    bool canShowEventTip() const { return currentEventStatus == EventStatus::Happening; }
    bool canSpin() const { return player.freeSpin > 0; }
    bool canClaimDaily() const { return player.canClaimDailyReward; }
    bool canClaimFreeGift() const { return player.indexFreeGiftCanClaim <= PlayerModel::FreeGiftsPerDay; }
    // The caller has checked `canSpin`.
    void UseFreeSpin() { --player.freeSpin; }
    // The gift just claimed opens the one after it.
    void OpenNextFreeGift() { ++player.indexFreeGiftCanClaim; }

    // Drawn from 1 to 99 once a run.
    int percent() const { return percent_; }
    // Whether this run may show the start-up ad.
    bool LoadAdsOpen() const;

    // The losses allowed on the player's newest mission before it eases off.
    const LevelCustomConfig& currentLevelCustomConfig() const;

protected:
    void Awake() override;

    // Reads the catalogues and then the save file; writes a first-run file if there is none, or one that holds no
    // record. A save that cannot be read throws CannotGoOn.
    virtual Sequence InitGameData();

    // Which of the rival's speed draws have been used in this cycle.
    std::vector<bool> aiSpeedExtraSaveList;
    std::vector<bool> aiSpeedEventExtraSaveList;

private:
    void GetBoolSaveList();
    void OnSaveError(std::error_code error);

    std::vector<bool> tutorialSaveList = std::vector<bool>(TutorialCount);
    std::vector<bool> heardTalks = std::vector<bool>(TutorialCount);
    CarModel* currentCar_ = nullptr;
    CarModel* currentCarEvent_ = nullptr;
    int percent_ = 0;
    bool mustMoveSaveAside = false;   // the file holds no record, and must not be written over
    std::error_code lastSaveFailure;  // of the last save, if it failed
};

}  // namespace nm
