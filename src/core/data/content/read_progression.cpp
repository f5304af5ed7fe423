/*
 * Fills the progression part of the catalogues from JSON: missions, player levels, achievements,
 * avatars, boosters and daily quests. ReadProgression asks the source for one document per
 * catalogue and passes the list inside it to a reader, which appends rows in file order. Rows are
 * added to what is there, so the catalogues must come in with these lists empty. A value that
 * breaks a rule fails through its own JSON field, so that the error can name it.
 */
#include "core/data/catalogues/find_by.h"
#include "core/data/content/content_fields.h"

namespace nm::content {
namespace {

// Positions must grow strictly, so a repeated one fails too: 1.5 then 2 passes, 1.5 then 1.5 does
// not. The first only has to be positive.
std::vector<LevelMissionStage> ReadCheckpoints(const Json& list) {
    std::vector<LevelMissionStage> stages;
    for (const Json& entry : list.Items()) {
        const float position = Positive(entry["km"]);
        if (!stages.empty() && position <= stages.back().positionStage)
            entry["km"].Fail("must be beyond the one before");
        stages.push_back({position, Positive(entry["seconds"])});
    }
    return stages;
}

void ReadMissions(const Json& list, LevelMissionDatas& missions) {
    for (const Json& entry : NumberedItems(list)) {
        // The reference holds until the next emplace_back, which may move the rows.
        LevelMissionData& mission = missions.listLevelMission.emplace_back();
        mission.mapOption = NamedExcept(entry["map"], MapOption::None);
        mission.themeOption = NamedExcept(entry["theme"], ThemeOption::None);
        mission.isOneWay = entry["oneWay"].As<bool>();
        mission.valueRewardGoldReplay = IntInRange(entry["replayGold"], 0);
        // Without the key the mission keeps an empty stage list.
        if (entry.Has("checkpoints")) mission.listStage = ReadCheckpoints(entry["checkpoints"]);
    }
    missions.ForceData();
}

void ReadPlayerLevels(const Json& list, PlayerExpData& levels) {
    for (const Json& experience : NonEmptyItems(list))
        levels.playerLevelConditions.emplace_back().condition = Positive(experience);
    levels.ForceData();
}

void ReadAchievements(const Json& list, AchievementData& achievements) {
    for (const Json& entry : NumberedItems(list)) {
        AchievementModel& achievement = achievements.datas.emplace_back();
        achievement.name = entry["name"].As<std::string>();
        achievement.description = entry["description"].As<std::string>();
        achievement.achievementType = Named<AchievementType>(entry["type"]);
        // For UnlockMode the target is bounded by the number of tutorials; for the other types it
        // has a lower bound of 1 and no upper one.
        const bool targetIsTutorial = achievement.achievementType == AchievementType::UnlockMode;
        achievement.totalStep =
            targetIsTutorial ? IntInRange(entry["target"], 1, TutorialCount - 1) : IntInRange(entry["target"], 1);
        achievement.goldReward = IntInRange(entry["gold"], 0);
        achievement.gemReward = IntInRange(entry["gems"], 0);
    }
    achievements.ForceData();
}

void ReadAvatars(const Json& list, AvatarDatas& avatars) {
    for (const Json& entry : NumberedItems(list))
        avatars.listAvatar.emplace_back().avatar = entry["icon"].As<std::string>();
    avatars.ForceData();
}

// Returned by value, so that ReadBoosters can look at the type before the booster joins the list.
// The base is read with no check of its sign, while what a level adds and costs must be positive.
ItemUpgradeModel ReadBooster(const Json& entry) {
    ItemUpgradeModel booster;
    booster.ID = entry["id"].As<int>();
    booster.Name = entry["name"].As<std::string>();
    booster.Type = NamedExcept(entry["type"], UPGRADE_TYPE::NONE);
    booster.Thumb = entry["icon"].As<std::string>();
    booster.ValueBase = entry["base"].As<float>();
    for (const Json& level : NumberedItems(entry["levels"])) {
        booster.listLevelUpgrade.push_back(
            {.ID = level["id"].As<int>(), .Value = Positive(level["adds"]), .PriceBase = Positive(level["price"])});
    }
    return booster;
}

void ReadBoosters(const Json& list, ItemUpgradeData& boosters) {
    for (const Json& entry : NumberedItems(list)) {
        ItemUpgradeModel booster = ReadBooster(entry);
        // Must run before the push_back: afterwards the search would find the booster itself and
        // refuse the first of its type.
        if (FindBy(boosters.listUpgrade, &ItemUpgradeModel::Type, booster.Type)) entry["type"].Fail("is listed twice");
        boosters.listUpgrade.push_back(std::move(booster));
    }
}

void ReadQuests(const Json& list, DailyQuestData& quests) {
    for (const Json& entry : NumberedItems(list)) {
        ItemDailyQuest& quest = quests.listDailyQuests.emplace_back();
        quest.Type = NamedExcept(entry["type"], DAILYQUEST_TYPE::NONE);
        quest.ValueRequest = Positive(entry["target"]);
    }
    // The whole list takes the blame, as no single entry is wrong when the TEXT quest is absent.
    if (!FindBy(quests.listDailyQuests, &ItemDailyQuest::Type, DAILYQUEST_TYPE::TEXT)) list.Fail("has no TEXT quest");
    quests.ForceData();
}

}  // namespace

void ReadProgression(const ContentSource& source, Catalogues& catalogues) {
    ReadMissions(source("data/missions.json")["missions"], catalogues.levelMissionData);
    ReadPlayerLevels(source("data/player_levels.json")["experienceToPass"], catalogues.playerExpData);
    ReadAchievements(source("data/achievements.json")["achievements"], catalogues.achievementData);
    ReadAvatars(source("data/avatars.json")["avatars"], catalogues.avatarData);
    ReadBoosters(source("data/boosters.json")["boosters"], catalogues.itemUpgradeData);
    ReadQuests(source("data/daily_quests.json")["quests"], catalogues.dailyQuestData);
}

}  // namespace nm::content
