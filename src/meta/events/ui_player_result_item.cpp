/*
 * Shows one racer's place, flag, name and time in a row. The place is fixed at construction, while
 * SetText may refill the rest for each race.
 */
#include "meta/events/ui_player_result_item.h"

#include "core/data/race_figures.h"
#include "core/ui/helpers.h"
#include "core/ui/kit/kit.h"

namespace nm {
namespace {

constexpr PanelStyle ActiveLook =
    Looks::Edged(Looks::Raised(Color::Hex(0x1688D8), Color::Hex(0x124E9E), 0), Theme::Cyan, 3);

}  // namespace

UIPlayerResultItem::UIPlayerResultItem(std::string place, Color placeColor)
    : backGround(gameObject().AddComponent<Panel>(Looks::Card)) {
    const auto row = Widget{*this}.AsRow(20).Padding(24, 0, 32, 0);
    AddText(row, "playerIndex", std::move(place), Type::Title).Tinted(placeColor).Width(104);
    playerFlag = AddImage(row, "playerFlag").Sized(68);
    playerName = AddText(row, "playerName", "", Type::Heading).StretchX().Height(60).Align(TextAlign::Left);
    playerTime = AddText(row, "playerTime", "", Type::Heading);
}

void UIPlayerResultItem::SetText(const PlayerResultStats& result, bool isDefault) {
    playerName->SetText(result.name);
    playerTime->SetText(Helpers::FormatSeconds(result.timeRace));
    // A racer without a flag gets the finish flag, so the row does not keep the flag of an earlier
    // racer.
    playerFlag->SetSprite(result.flag ? result.flag : Sprite::Svg("finish_flag"));
    // Set both ways, because the row is reused and may still be highlighted from an earlier
    // result.
    backGround.style = isDefault ? Looks::Card : ActiveLook;
}

}  // namespace nm
