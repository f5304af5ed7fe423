/*
 * Draws one mission cell and restyles it by the player's level. The constructor lays out the parts
 * that depend on the mission alone; UpdateStatus sets everything that depends on progress, so it
 * has to run before the cell is shown and again after the level changes.
 */
#include "menus/setup/button_select_level.h"

#include "menus/common/managers.h"
#include "menus/common/menu_pictures.h"
#include "menus/setup/setup_panel.h"

namespace nm {
namespace {

constexpr Color Dimmed = Color::Hex(0x585E86);

}  // namespace

ButtonSelectLevel::ButtonSelectLevel(const LevelMissionData& levelData) : levelData(levelData) {
    thumb.SetSprite(RoadPicture(levelData.mapOption, levelData.themeOption));
    AddScrim(content(), 96);
    txtNumberMission = AddText(content(), "txtNumberMission", std::to_string(levelData.id), Type::Overlay)
                           .FontSize(64)
                           .At(Anchor::BottomLeft, 18, 6);
    AddImage(content(), "iconWay", WayPicture(levelData.isOneWay)).At(Anchor::BottomRight, 14, 16).Sized(44);

    iconTick = AddPanel(content(), "iconTick", Looks::Rounded(Looks::Green)).At(Anchor::TopRight, 12, 12).Sized(48);
    AddImage(iconTick, "icon", Sprite::Icon("check")).Sized(38).Tinted(Theme::Ink);
    tagNew = AddTag(content(), "tagNew", "NEW").At(Anchor::TopRight, 12, 12);
}

bool ButtonSelectLevel::canSelect() const {
    return levelData.id <= ThePlayer().currentLevel;
}

void ButtonSelectLevel::UpdateStatus() {
    // With currentLevel at 5, missions 1 to 4 get the tick, 5 gets the tag and 6 onward are
    // locked. Tick and tag never show together, which lets them share a corner.
    iconTick->SetActive(levelData.id < ThePlayer().currentLevel);
    tagNew->SetActive(levelData.id == ThePlayer().currentLevel);
    SetLocked(!canSelect());
    thumb.SetColor(canSelect() ? Colors::White : Dimmed);
    txtNumberMission->SetColor(canSelect() ? Colors::White : Theme::Muted);
}

}  // namespace nm
