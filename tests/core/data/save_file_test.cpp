/*
 * Runs the game's data manager against a real save file and checks what is on the disk after
 * saves, restarts, failed writes, a killed process and damaged or edited files. Saves go through a
 * background writer, so the tests read the file back with OnDisk(), which waits for it first.
 * Failures come from a fault injector shared by all file operations. Loading is tested by ending
 * the game, changing the file and starting again.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>

#include "core/data/rules/experience.h"
#include "core/data/save/bit_list.h"
#include "core/data/save/file_data_helper.h"
#include "core/data/save/save_codec.h"
#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "support/data_test.h"
#include "support/set_up.h"

namespace nm {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class SaveFile : public DataTest {
protected:
    // The injector is global and would go on failing file operations in the tests that follow.
    ~SaveFile() override { Files::SetFaultInjector(nullptr); }

    static std::string path() { return FileDataHelper::PathOf(DataManager::SAVEFILE); }
    // Decodes the file itself, not the record in memory, after waiting for saves still on their
    // way.
    static PlayerModel OnDisk() {
        FileWriter::AwaitAll();
        return DecodeSave(Files::Read(path()).value());
    }

    static void FailReadingTheSave(int error) {
        // The injector returns the error an operation should meet, or 0 to let it through. Only
        // reads of the save fail here; other files stay readable.
        Files::SetFaultInjector([=](Files::Operation operation, const std::string& file) {
            return operation == Files::Operation::Read && file == path() ? error : 0;
        });
    }

    // For what is handed to the writer from now on.
    static void Fail(Files::Operation failing, int error) {
        // Saves already queued must finish first, or they would meet the new fault as well.
        FileWriter::AwaitAll();
        Files::SetFaultInjector(
            [=](Files::Operation operation, const std::string&) { return operation == failing ? error : 0; });
    }

    // Saves a record whose plate's length follows its gold, over and over: the child of a kill test.
    [[noreturn]] void SaveUntilKilled() {
        for (;;) {
            // OnGoldChange() below adds 1 and saves, so the plate is set first for the gold to
            // come and both go into one record. Gold 7 goes with 5000 characters, gold 8 with
            // none; a mixture of two records shows as a wrong length.
            const int gold = data().player.goldCollected + 1;
            data().player.plateNumberString.assign(gold % 2 * 5000, 'x');
            data().OnGoldChange(1, SetUpRight());
        }
    }

    // Ending the running game can itself save, so the bytes are written after Restart() and before
    // LoadData().
    void RestartWithFile(const std::string& bytes) {
        Restart();
        ASSERT_FALSE(Files::WriteAtomically(path(), bytes));
        LoadData();
    }
};

// The start alone must have written the file, as nothing here asks for a save.
TEST_F(SaveFile, AFirstRunWritesTheDefaultsAtOnce) {
    const PlayerModel saved = OnDisk();
    EXPECT_EQ(saved.namePlayer, "Zazoder");
    EXPECT_EQ(saved.dayLogin, 0);
    EXPECT_FALSE(saved.canClaimDailyReward);
    EXPECT_EQ(saved.lastLogin.date(), Time::utcNow().date());
    EXPECT_EQ(saved.achievementSaveModels.size(), 10u);
    const CarModelSaveData& car = saved.CarSaveData.at(0);
    EXPECT_TRUE(car.Unlock);
    EXPECT_EQ(car.CurrentColorIndex, data().CurrentCar().DefaultColorID);
    // Exactly one colour of the first car is unlocked from the start, and no spoiler.
    EXPECT_EQ(std::ranges::count(car.ColorSaveData, true, &ItemSaveBase::Unlock), 1);
    EXPECT_EQ(std::ranges::count(car.SpoilerSaveData, true, &ItemSaveBase::Unlock), 0);
}

TEST_F(SaveFile, EveryKindOfProgressSurvivesARestart) {
    CarModel& car = *data().carData.GetCar(5);
    car.Unlock = car.listSpoilers[2].Unlock = true;
    car.CurrentSpoilerIndex = 3;
    car.SizeOfRim = SizeRim::XL;
    car.ProcessUpgradeItem("power");
    data().SetCurrentCar(&car);
    data().SetCurrentCarIndex(5);
    // Taken after the upgrade. The figure is calculated from the car's state, so it comes out the
    // same after the restart only if that state was restored.
    const float topSpeed = car.maxSpeed().value;
    data().SetTutorialDone(TutorialID::SwitchCam);
    data().UpgradeBoost(UPGRADE_TYPE::MAGNET);
    data().player.playerLevel.Set(2, SetUpRight());  // the word hunt is an Endless quest
    data().SelectDailyQuest();
    data().OnChangeDailyQuest(DAILYQUEST_TYPE::TEXT, 1);
    // From here on the values are set in memory without asking for a save, so ending the game has
    // to write them.
    data().eventClaimSaveDatas[3] = true;
    data().achievementData.datas[1].claimType = ClaimType::CLAIMED;
    data().gachaData.listTotalGacha[1].isClaimed = true;
    data().levelResultDatas.dualResult.SetWinStreak(4, SetUpRight());

    RestartAndLoad();
    EXPECT_EQ(data().CurrentCar().ID, 5);
    EXPECT_EQ(data().CurrentCar().maxSpeed().value, topSpeed);
    EXPECT_EQ(data().CurrentCar().SizeOfRim, SizeRim::XL);
    EXPECT_TRUE(data().CurrentCar().Unlock && data().CurrentCar().listSpoilers[2].Unlock);
    EXPECT_TRUE(data().GetTutorialStatus(TutorialID::SwitchCam));
    // A tutorial that was not done must stay so; otherwise a load that sets every flag would pass.
    EXPECT_FALSE(data().GetTutorialStatus(TutorialID::UseSpin));
    EXPECT_EQ(data().GetItemBooster(UPGRADE_TYPE::MAGNET)->CurrentLevel, 1);
    EXPECT_TRUE(data().canClaimDailyQuest());
    EXPECT_TRUE(data().eventClaimSaveDatas[3]);
    EXPECT_EQ(data().achievementData.datas[1].claimType, ClaimType::CLAIMED);
    EXPECT_TRUE(data().gachaData.listTotalGacha[1].isClaimed);
    EXPECT_EQ(data().levelResultDatas.dualResult.winStreak(), 4);
}

// Spending lowers the balance but not the total earned: 300 - 100 leaves 200, with 300 earned. The
// false holds back the save of the 5 diamonds, so the file still says 0.
TEST_F(SaveFile, GoldIsSavedAtOnceAndDiamondsWhenAsked) {
    data().OnGoldChange(300, SetUpRight());
    data().OnGoldChange(-100, SetUpRight());
    data().OnDiamondChange(5, false, SetUpRight());
    EXPECT_EQ(OnDisk().goldCollected, 200);
    EXPECT_EQ(OnDisk().totalGoldCollect, 300);
    EXPECT_EQ(OnDisk().diamondCollected, 0);
    // Pays 10,000 gold and 10 diamonds and saves, which also carries the 5 diamonds held back: 15
    // in all.
    data().OnRateApp();
    EXPECT_EQ(OnDisk().goldCollected, 10'200);
    EXPECT_EQ(OnDisk().diamondCollected, 15);
    // Both the balance and the total stop at INT_MAX instead of wrapping round to a negative
    // number.
    data().OnGoldChange(INT_MAX, SetUpRight());
    EXPECT_EQ(OnDisk().goldCollected, INT_MAX);
    EXPECT_EQ(OnDisk().totalGoldCollect, INT_MAX);
}

// The experience is exactly one level's worth and nobody collects the reward, so the gold and
// diamonds can only come from the end of the game.
TEST_F(SaveFile, UnpaidLevelUpRewardsArePaidAtQuit) {
    data().ClaimEXP(data().targetExp(), SetUpRight());
    RestartAndLoad();
    EXPECT_EQ(data().player.goldCollected, 1500);
    EXPECT_EQ(data().player.diamondCollected, 2);
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldRecordAndEachCauseIsToldOnceWhileItLasts) {
    using enum Files::Operation;
    std::vector<std::string> told;
    data().DiskFullAction.Connect(data(), [&] { told.push_back("disk full"); });
    data().SaveFailedAction.Connect(data(), [&](const std::string& reason) { told.push_back(reason); });
    data().OnGoldChange(1, SetUpRight());
    // Each of the five steps of a write fails with each of five errors. The file must keep its
    // gold of 1 throughout, while two more are earned in memory each round.
    for (const Files::Operation operation : {Open, Write, Sync, Close, Rename}) {
        for (const int error : {ENOSPC, EDQUOT, EIO, EROFS, EACCES}) {
            Fail(operation, error);
            told.clear();
            data().OnGoldChange(1, SetUpRight());
            // The second save fails for the same reason, and so does the retry, yet the player is
            // told only once.
            data().OnGoldChange(1, SetUpRight());
            // Without waiting for the save's turn to be tried again.
            FileWriter::RetryNow();
            EXPECT_EQ(OnDisk().goldCollected, 1);
            Step();
            const std::string expected = Files::IsDiskFull({error, std::generic_category()})
                                             ? "disk full"
                                             : Files::PlainReason({error, std::generic_category()});
            EXPECT_THAT(told, ElementsAre(expected)) << error;
            EXPECT_THAT(TakeErrors(), Contains(StartsWith("SAVE GAME ERROR: ")));
        }
    }
    FileWriter::AwaitAll();
    Files::SetFaultInjector(nullptr);
    // No new save is asked for: the retry alone must bring the latest record to the disk. That is
    // 1 + 25 rounds * 2 = 51 gold.
    FileWriter::RetryNow();
    EXPECT_EQ(OnDisk().goldCollected, 51);

    // Once a save has gone well, the same cause is news again.
    told.clear();
    Fail(Rename, EROFS);
    data().Save();
    Step();
    EXPECT_THAT(told, ElementsAre("its data folder is read-only"));
    TakeErrors();
}

// As a phone does: the disk fills and frees again while the game plays, then the game goes to the background and is
// ended there without a word. Nothing saves the record again by itself but the writer.
TEST_F(SaveFile, AFailedSaveIsOnTheDiskOnceTheGameGoesToTheBackground) {
    Fail(Files::Operation::Rename, ENOSPC);
    data().UseFreeSpin();
    data().OnGoldChange(300, SetUpRight());
    Step();
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("SAVE GAME ERROR: ")));
    // From here on the disk works again, but no progress is made and no save is asked for.
    Files::SetFaultInjector(nullptr);
    Run(2);
    Application::SetInBackground(true);
    Step();
    // Read while the game is still in the background, since a phone may end it before it returns.
    const PlayerModel saved = OnDisk();
    EXPECT_EQ(saved.freeSpin, 0);
    EXPECT_EQ(saved.goldCollected, 300);
    // The flag belongs to the whole process, so it is put back for the tests that follow.
    Application::SetInBackground(false);
}

// Forks a child that saves without pause and kills it after up to 15 milliseconds, so that over 60
// rounds the kill lands at different points of a write. Whatever is left must decode as one whole
// record.
TEST_F(SaveFile, AKilledProcessLeavesAWholeRecord) {
    Random random;
    for (int round = 0; round < 60; ++round) {
        const int goldBefore = OnDisk().goldCollected;
        // The child earns its gold in its own copy of the memory. The parent takes the figure from
        // the disk, so the next child goes on from there and the gold cannot fall between rounds.
        data().player.goldCollected.Set(goldBefore, SetUpRight());
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) SaveUntilKilled();
        usleep(random.Range(0, 15'000));
        kill(saver, SIGKILL);
        // Waits until the child is really gone; before that the file could still change under the
        // reading.
        waitpid(saver, nullptr, 0);
        const PlayerModel saved = OnDisk();
        ASSERT_GE(saved.goldCollected, goldBefore);
        // No child has saved yet, so the plate is that of the first run and need not follow the
        // rule.
        if (saved.goldCollected == 0) continue;
        ASSERT_EQ(std::ssize(saved.plateNumberString), saved.goldCollected % 2 * 5000);
    }
    // At least one child must have got a save through, or the rounds above have proved nothing.
    EXPECT_GT(OnDisk().goldCollected, 0);
}

// Numbered names keep the second bad file from replacing the first. A new game is then saved under
// the usual name.
TEST_F(SaveFile, EachUnreadableFileIsKeptUnderANewName) {
    RestartWithFile("first");
    RestartWithFile("second");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot read"), HasSubstr("Cannot read")));
    EXPECT_EQ(Files::Read(path() + ".unreadable-1"), "first");
    EXPECT_EQ(Files::Read(path() + ".unreadable-2"), "second");
    EXPECT_EQ(OnDisk().namePlayer, "Zazoder");
}

TEST_F(SaveFile, AnUndecodableFileIsNotWrittenOverUntilItCouldBeMovedAside) {
    Restart();
    ASSERT_FALSE(Files::WriteAtomically(path(), "precious"));
    bool hasFailed = false;
    Files::SetFaultInjector([&](Files::Operation operation, const std::string&) {
        // Fails the first rename only: std::exchange returns false once and true afterwards. It is
        // reached only for renames, so other operations do not use up the one failure.
        return operation == Files::Operation::Rename && !std::exchange(hasFailed, true) ? EIO : 0;
    });
    LoadData();
    // The move aside failed, so the bytes must still be in place although a new game has started.
    EXPECT_EQ(Files::Read(path()), "precious");
    // This save tries the move again, and only then may it write over the path.
    data().Save();
    EXPECT_EQ(Files::Read(path() + ".unreadable-1"), "precious");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot move")));
}

// A save that may be whole must never have a new game started over it, so the game stops and says why.
TEST_F(SaveFile, AFileThatCannotBeReadStopsTheStartAndIsLeftAsItWas) {
    const std::string saved = Files::Read(path()).value();
    const auto replaceWith = [&](const std::function<void()>& make) {
        // Copies `make`, because the function handed in is a temporary that is gone by the time
        // the case runs.
        return [=] {
            // Neither a folder nor a pipe can be made while the old file holds the name.
            Files::Remove(path());
            make();
        };
    };
    // Each case changes what stands at the save's path or how reading it goes. The pipe has no
    // writer, so opening it for an ordinary read would wait without end; its kind has to be found
    // out beforehand.
    const std::tuple<const char*, std::function<void()>, const char*> cases[] = {
        {"may not be read",
         [&] {
             chmod(path().c_str(), 0);
             if (geteuid() == 0) FailReadingTheSave(EACCES);  // which the superuser would not meet
         },
         "Permission denied"},
        {"fails to read", [&] { FailReadingTheSave(EIO); }, "Input/output error"},
        {"a folder", replaceWith([&] { Files::MakeFolders(path()); }), "not a plain file"},
        {"a pipe", replaceWith([&] { mkfifo(path().c_str(), 0644); }), "not a plain file"},
    };
    for (const auto& [name, make, reason] : cases) {
        // The old game is ended before the file is spoiled, so that a save on the way out does not
        // disturb the case.
        Restart();
        make();
        EXPECT_THAT([&] { LoadData(); },
                    testing::ThrowsMessage<CannotGoOn>(AllOf(HasSubstr(path()), HasSubstr(reason))))
            << name;
        // Ends the failed start as well; the checks below then show that this wrote nothing
        // either.
        Restart();
        Files::SetFaultInjector(nullptr);
        // A file that cannot be read may still be good, so it must not be moved aside as an
        // undecodable one is.
        EXPECT_THAT(Files::List(folder.path()), Not(Contains(HasSubstr(".unreadable")))) << name;
        EXPECT_FALSE(Files::Exists(path() + ".tmp")) << name;
        if (std::filesystem::is_regular_file(path())) {
            // The first case took away all permissions, which would make this comparison fail to
            // read.
            chmod(path().c_str(), 0644);
            EXPECT_EQ(Files::Read(path()), saved) << name;
        }
        // Also removes the folder or the pipe, so that the saved bytes can be put back for the
        // next case.
        std::filesystem::remove(path());
        ASSERT_FALSE(Files::WriteAtomically(path(), saved));
    }
}

TEST_F(SaveFile, NothingIsWrittenBeforeTheLoad) {
    data().OnGoldChange(50, SetUpRight());
    Restart();
    // A manager that has not loaded holds only defaults; saving them would wipe the 50 gold. The
    // save is refused and logged instead.
    Spawn<DataManager>().Save();
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre("SAVE GAME ERROR: _gameData isLoaded False"));
    EXPECT_EQ(OnDisk().goldCollected, 50);
}

TEST_F(SaveFile, WildValuesAreBroughtIntoRange) {
    // Starts from a good record, so that only the fields changed below are out of range.
    PlayerModel wild = OnDisk();
    wild.namePlayer = wild.plateNumberString = "";
    wild.avatarID = wild.CurrentCarIndex = wild.dayLogin = wild.currentLetterID = INT_MAX;
    wild.currentLevel.Set(INT_MAX, SetUpRight());
    wild.currentWordID = wild.indexDailyText = -3;
    wild.currentLevelDual.Set(-3, SetUpRight());
    wild.controlVihecle = static_cast<ControlVihecle>(9);
    wild.currentExp.Set(1e30f, SetUpRight());
    wild.totalTimeDrive = NAN;
    wild.listBoost[0].currentLevel = -1;
    wild.achievementSaveModels[0].clampType = static_cast<ClaimType>(-1);
    CarModelSaveData& car = wild.CarSaveData[0];
    car.CurrentColorIndex = car.CurrentSpoilerIndex = car.UpgradeItemSaveData[0].CurrentLevel = 99;
    car.SizeOfRim = static_cast<SizeRim>(4);
    // No car in the catalogue has this ID, so its unlocking must go to no car; car 2, whose entry
    // this was, ends up locked.
    wild.CarSaveData[1].ID = 999;
    wild.CarSaveData[1].Unlock = true;

    RestartWithFile(EncodeSave(wild));
    const PlayerModel& player = data().player;
    EXPECT_EQ(player.namePlayer, "Zazoder");
    // An empty plate is allowed and stays, while an empty name is replaced by the default.
    EXPECT_EQ(player.plateNumberString, "");
    EXPECT_EQ(player.avatarID, 8);
    EXPECT_EQ(player.dayLogin, 8);
    EXPECT_EQ(player.currentLevelDual, 1);
    EXPECT_EQ(player.indexDailyText, 0);
    // The word index of -3 becomes 0, and the letter is then held to the last one of that first
    // word. The order matters, because the limit depends on the word.
    EXPECT_EQ(player.currentLetterID, std::ssize(data().wordDataList[0]) - 1);
    EXPECT_EQ(player.controlVihecle, ControlVihecle::Right);
    EXPECT_EQ(player.totalTimeDrive, 0);
    EXPECT_EQ(data().currentMission().id, 50);
    EXPECT_EQ(data().itemUpgradeData.listUpgrade[0].CurrentLevel, 0);
    EXPECT_EQ(data().achievementData.datas[0].claimType, ClaimType::LOCK);
    const CarModel& repaired = data().CurrentCar();
    EXPECT_EQ(repaired.ID, 1);
    // Not every value goes to the nearest limit. A colour of 99 falls back to the default and a
    // spoiler of 99 to 0, while the upgrade of 99 is cut to its highest level, 5.
    EXPECT_EQ(repaired.CurrentColorIndex, repaired.DefaultColorID);
    EXPECT_EQ(repaired.CurrentSpoilerIndex, 0);
    EXPECT_EQ(repaired.SizeOfRim, SizeRim::S);
    EXPECT_EQ(repaired.listUpgrades[0].CurrentLevel, 5);
    EXPECT_FALSE(data().carData.GetCar(2)->Unlock);
    // Gaining experience after the repair must still leave less than a level needs, which the 1e30
    // in the file would have made impossible to satisfy.
    data().ClaimEXP(1, SetUpRight());
    EXPECT_LT(player.currentExp, data().targetExp());
}

// Experience beyond what a level needs would be paid out as level-ups, and their gold, at the next race.
TEST_F(SaveFile, ExperienceStaysWithinItsLevelAndTheLevelWithinReach) {
    struct Case {
        const char* name;
        int playerLevel, currentLevel;
        float currentExp;
        int level;
    };
    // A level of 0 counts as missing and is rebuilt from the mission. The mission is first held to
    // the last one, 50, so a million gives level 16, as RebuildPlayerLevel() does for mission 50
    // in rules_test.cpp.
    const Case cases[] = {
        {"experience far above the target", 6, 6, 99'999, 6},
        {"a level rebuilt from a mission beyond the table", 0, 1'000'000, 0, 16},
        {"a level beyond reach", 5'000'000, 50, 0, MaxPlayerLevel},
    };
    for (const auto& [name, playerLevel, currentLevel, currentExp, level] : cases) {
        // Takes the record the previous case left behind, so every case sets all three values.
        PlayerModel edited = OnDisk();
        edited.playerLevel.Set(playerLevel, SetUpRight());
        edited.currentLevel.Set(currentLevel, SetUpRight());
        edited.currentExp.Set(currentExp, SetUpRight());
        RestartWithFile(EncodeSave(edited));
        EXPECT_EQ(data().player.playerLevel, level) << name;
        if (playerLevel > 0) {
            EXPECT_LT(data().player.currentExp, data().targetExp()) << name;
        }
    }
}

TEST_F(SaveFile, NegativeBalancesAndCountersLoadAsZero) {
    using Player = PlayerModel;
    // Two tables of member pointers, because the balances are Booked<int>, changed through Set(),
    // and the counters plain ints. A new balance or counter needs only a line here to be both
    // spoiled and checked.
    const std::pair<const char*, Booked<int> Player::*> balances[] = {
        {"gold", &Player::goldCollected},
        {"diamonds", &Player::diamondCollected},
        {"points", &Player::missionPointCollected},
    };
    const std::pair<const char*, int Player::*> counters[] = {
        {"nitro", &Player::nitroCollected},
        {"spins", &Player::freeSpin},
        {"cars", &Player::totalCarCollected},
        {"gold earned", &Player::totalGoldCollect},
        {"idle minutes", &Player::totalMinuteIdleIncome},
    };
    PlayerModel edited = OnDisk();
    for (const auto& [name, field] : balances) (edited.*field).Set(-500, SetUpRight());
    for (const auto& [name, field] : counters) edited.*field = -500;
    edited.totalTimeDrive = -3;
    edited.levelResultDatas.dualResult.totalWin.Set(-2, SetUpRight());

    RestartWithFile(EncodeSave(edited));
    for (const auto& [name, field] : balances) EXPECT_EQ((data().player.*field).value(), 0) << name;
    for (const auto& [name, field] : counters) EXPECT_EQ(data().player.*field, 0) << name;
    EXPECT_EQ(data().player.totalTimeDrive, 0);
    EXPECT_EQ(data().levelResultDatas.dualResult.totalWin, 0);
}

TEST_F(SaveFile, ResetDeletesTheFileAndThePreferences) {
    Preferences::SetInt("GraphicManager", 2);
    data().ResetData();
    // Lets the writer finish first, since a save still on its way could bring the file back after
    // the check.
    FileWriter::AwaitAll();
    EXPECT_FALSE(Files::Exists(path()));
    EXPECT_FALSE(Preferences::Has("GraphicManager"));
}

TEST(BitList, KeepsTheFirst32Flags) {
    // The lowest bit is the first flag: 5 is 101 in binary, so flags 0 and 2 are set.
    EXPECT_THAT(RetrieveBoolList(5, 4), ElementsAre(true, false, true, false));
    // All 32 bits set read as -1 in a signed int; the eight flags beyond them are dropped.
    EXPECT_EQ(SaveBoolList(std::vector<bool>(40, true)), -1);
    const std::vector<bool> restored = RetrieveBoolList(-1, 40);
    EXPECT_TRUE(restored[31]);
    // Flags from 32 on have no bit to come from and must read as false. Shifting an int that far
    // would be undefined.
    EXPECT_FALSE(restored[32]);
}

}  // namespace
}  // namespace nm
