/*
 * Lays out the Endless panel: the player's card and statistics on the left, and on the right the
 * cells for map, traffic and weather above the bonus and the race button. Each cell goes both into
 * its row on screen and into a map keyed by the value it stands for. PopupOptionEndless uses those
 * maps to connect the cells, mark them and update their pictures.
 */
#include "core/data/enum_names.h"
#include "core/ui/kit/kit.h"
#include "menus/common/menu_pictures.h"
#include "menus/common/player_summary.h"
#include "menus/setup/endless_option.h"
#include "menus/setup/popup_option_endless.h"

namespace nm {
namespace {

// A caption over a row of cells, which it answers.
Widget<RectTransform> AddSection(Parent parent, std::string caption, float shares = 1) {
    const auto section = AddColumn(parent, "section", 6).Flex(shares);
    AddCaption(section, "caption", std::move(caption)).Left(8);
    return AddRow(section, "cells");
}

template <class Option>
EndlessOption* AddOption(Parent parent, const SetupChoices::Choice<Option>& choice, Sprite icon) {
    const std::string name{NameOf(choice.option)};
    return AddWidget<EndlessOption>(parent, "cell" + name, name, std::move(icon), choice.levelUnlock,
                                    choice.valueBonusIncome);
}

// Both ways start with level 0, which PopupOptionEndless::FillData replaces for the two-way cell
// each time the panel opens.
EndlessOption* AddWay(Parent parent, bool isOneWay, float bonus) {
    const auto cell =
        AddWidget<EndlessOption>(parent, isOneWay ? "cellOneWay" : "cellTwoWay", WayName(isOneWay),
                                 Sprite::Icon(isOneWay ? "chevron-double-up" : "swap-vertical"), 0, bonus);
    // The way cells get a fixed picture of their own, since MarkChoices refreshes thumbs only for
    // maps and weathers.
    AddImage(cell, "picture", WayPicture(isOneWay)).Fill(16, 36, 16, 80);
    return cell;
}

}  // namespace

PopupOptionEndless::View::View(GameObject& root, const SetupChoices& choices) {
    const auto area = AddContentArea(root).AsRow(24);
    card = AddWidget<RacerCard>(area, "card");
    txtTotalPlay = AddStatistic(card, "txtTotalPlay", "RUNS", "mode_endless");
    txtHighScore = AddStatistic(card, "txtHighScore", "HIGH SCORE", "star");
    txtTotalOvertake = AddStatistic(card, "txtTotalOvertake", "OVERTAKES", "overtake");
    txtTotalTimePlay = AddStatistic(card, "txtTotalTimePlay", "TIME DRIVEN", "stopwatch");
    txtTotalDistance = AddStatistic(card, "txtTotalDistance", "DISTANCE", "finish_flag");

    const auto options = AddColumn(area, "options", 20);
    const auto upper = AddRow(options, "upper", 28);
    // The shares of 3 and 2 divide the upper row between the map and the traffic sections.
    const auto mapRow = AddSection(upper, "MAP", 3);
    // Cells appear in the order of choices.maps, whatever the order of the keys. Each option
    // should occur once: a repeat would replace the earlier cell in the map while both stayed on
    // screen, and the first would no longer be bound or marked.
    for (const auto& choice : choices.maps) maps[choice.option] = AddOption(mapRow, choice, MapIcon(choice.option));
    const auto wayRow = AddSection(upper, "TRAFFIC", 2);
    // Both keys must be filled, because FillData and Mark look them up with at().
    ways[true] = AddWay(wayRow, true, choices.oneWayBonus);
    ways[false] = AddWay(wayRow, false, choices.twoWayBonus);
    const auto weatherRow = AddSection(options, "WEATHER");
    for (const auto& choice : choices.weathers) {
        weathers[choice.option] = AddOption(weatherRow, choice, WeatherIcon(choice.option));
    }

    const auto foot = AddRow(options, "foot", 28).Height(116).Padding(12, 0, 12, 0);
    const auto bonus = AddPanel(foot, "bonus", Looks::Leaning(Looks::Well)).AsRow().Padding(36, 0, 32, 0);
    AddText(bonus, "caption", "INCOME BONUS", Type::Heading);
    AddSpacer(bonus);
    // Points at the text inside the tag, so that MarkChoices can change the number and leave the
    // icon alone.
    txtBonus = &AddPriceTag(bonus, "txtBonus", Sprite::Svg("income")).FontSize(64).Tinted(Theme::Amber)->text;
    btnRace = AddRaceButton(foot);
}

}  // namespace nm
