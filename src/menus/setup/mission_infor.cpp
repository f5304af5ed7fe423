/*
 * Shows the details of one mission: its road picture, name, description, conditions, distance and
 * reward. The constructor builds the layout with empty texts and keeps pointers to the parts that
 * vary. SetInforMission fills them all, so the panel can be reused for one mission after another.
 */
#include "menus/setup/mission_infor.h"

#include "core/ui/kit/kit.h"
#include "engine/base/format.h"
#include "menus/common/managers.h"
#include "menus/common/menu_pictures.h"
#include "menus/setup/setup_panel.h"

namespace nm {
namespace {

// The chip starts without an icon or a text of its own; SetInforMission gives it both through
// Amount::Set.
Amount* AddChip(Parent parent, std::string name) {
    const auto chip = AddPanel(parent, "chip", Looks::Inset);
    return AddPriceTag(chip, std::move(name), {}).FontSize(34);
}

}  // namespace

MissionInfor::MissionInfor() {
    gameObject().AddComponent<Panel>(Looks::Surface);
    const auto column = Widget{*this}.AsColumn(12).Padding(20);

    const auto poster = AddGroup(column, "poster");
    picture = AddImage(poster, "picture").Fill(2);
    picture->fit = ImageFit::Cover;
    picture->cornerRadius = 14;
    // The scrim goes in after the picture and before the texts, so it darkens the road but not the
    // words over it.
    AddScrim(poster, 170).StretchX().Bottom();
    AddPanel(poster, "rim", Looks::Edged({.top = Colors::Clear, .radius = 14}, Color::Hex(0x4A529B), 3));
    nameMission = AddText(poster, "nameMission", "", Type::Overlay).FontSize(64).At(Anchor::BottomLeft, 24, 52);
    txtDescribeMission = AddText(poster, "txtDescribeMission", "").At(Anchor::BottomLeft, 26, 16);

    const auto chips = AddRow(column, "chips", 12).Height(80);
    map = AddChip(chips, "map");
    weather = AddChip(chips, "weather");
    way = AddChip(chips, "way");
    map->icon.SetColor(Theme::Green);
    weather->icon.SetColor(Theme::Amber);

    valueDistance = AddText(AddInfoRow(column, "distance", "DISTANCE").Height(80), "valueDistance", "", Type::Heading);
    const auto reward = AddInfoRow(column, "reward", "REWARD").Height(80);
    // Only the tag's text is kept, since the coin beside it stays the same for every mission.
    valueGoldReward =
        &AddPriceTag(reward, "valueGoldReward", Sprite::Svg("coin")).FontSize(44).Tinted(Theme::Amber)->text;
}

void MissionInfor::SetInforMission(const LevelMissionData& mission, float kilometres) {
    picture->SetSprite(RoadPicture(mission.mapOption, mission.themeOption));
    nameMission->SetText(mission.nameMission);
    txtDescribeMission->SetText("Mission: " + ToLower(mission.describe));
    map->Set(MapIcon(mission.mapOption), NameOf(mission.mapOption));
    weather->Set(WeatherIcon(mission.themeOption), NameOf(mission.themeOption));
    way->Set(WayPicture(mission.isOneWay), WayName(mission.isOneWay));
    // The caller has already converted the distance: 3000 metres arrive here as 3.
    valueDistance->SetText(ToText(kilometres) + " Km");
    // A mission below the player's level counts as won and shows the replay reward. At level 5,
    // mission 4 shows the replay amount and mission 5 the full one.
    const bool isReplay = mission.id < ThePlayer().currentLevel;
    valueGoldReward->SetText(isReplay ? mission.valueRewardGoldReplay : mission.valueRewardGold);
}

}  // namespace nm
