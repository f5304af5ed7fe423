/*
 * Runs the Endless setup panel, where the player picks a map, a weather and a traffic way before
 * the race. A tap on an allowed cell calls the matching setter on the route, and MarkChoices then
 * redraws every cell and the income bonus from the route's race setup. Each opening resets the
 * choices to Desert, Day and one-way.
 */
#include "menus/setup/popup_option_endless.h"

#include "core/ui/helpers.h"
#include "engine/base/format.h"
#include "flow/steps/race_launch.h"
#include "menus/common/managers.h"
#include "menus/common/menu_pictures.h"
#include "menus/common/player_summary.h"
#include "menus/rules/mode_unlocks.h"
#include "menus/setup/endless_option.h"

namespace nm {
namespace {

// Answers the bonus of the chosen cell.
template <class Value>
float Mark(const std::map<Value, EndlessOption*>& cells, Value chosen) {
    for (const auto& [value, cell] : cells) {
        cell->UnlockStatus();
        cell->SetSelected(value == chosen);
    }
    // The chosen value must have a cell, as at() throws otherwise. That goes for the defaults set
    // in FillData too.
    return cells.at(chosen)->valueBonusIncome;
}

}  // namespace

PopupOptionEndless::PopupOptionEndless(UISelectLevel& uiSelectLevel, const SetupChoices& choices)
    : SetupPanel(uiSelectLevel), view(gameObject(), choices) {
    view.btnRace->onClick.Connect(*this, &PopupOptionEndless::OnRace);
    Bind(view.maps, &RouteController::SetMap);
    Bind(view.weathers, &RouteController::SetTheme);
    Bind(view.ways, &RouteController::SetOneWay);
}

template <class Value>
void PopupOptionEndless::Bind(const std::map<Value, EndlessOption*>& cells, void (RouteController::*choose)(Value)) {
    for (const auto& [value, cell] : cells) {
        // Holding the setter and the cell's value lets one handler serve all three kinds of
        // choice. It marks everything again, since a new map or weather also changes the pictures
        // of the other group.
        cell->onChosen.Connect(*this, [this, choose, value] {
            (TheRoute().*choose)(value);
            MarkChoices();
        });
    }
}

void PopupOptionEndless::PrepareShow() {
    SetTopBar("OPTION ENDLESS");
    FillData();
    view.card->Fill();

    const PlayerModel& player = ThePlayer();
    view.txtTotalPlay->SetText(player.totalPLayEndless);
    view.txtHighScore->SetText(player.totalHighScoreEndless);
    view.txtTotalOvertake->SetText(player.totalOverTakeEndless);
    view.txtTotalTimePlay->SetText(Helpers::FormatSecondsForProfile(player.totalTimePlayEndless));
    view.txtTotalDistance->SetText(TotalDistanceText(player.totalDistanceEndless));
}

void PopupOptionEndless::FillData() {
    RouteController& route = TheRoute();
    route.SetMap(MapOption::Desert);
    route.SetTheme(ThemeOption::Day);
    route.SetOneWay(true);
    // The two-way cell is built with level 0 and gets its real level here. This has to precede
    // MarkChoices, which redraws the locks.
    view.ways.at(false)->levelUnlock = LevelOfTwoWay(TheData().gameConfig, ModeOption::Endless);
    MarkChoices();
}

void PopupOptionEndless::MarkChoices() {
    const RaceSetup& race = TheRoute().raceSetup();
    Mark(view.maps, race.currentMap);
    // The total is weather plus traffic: 10 and 5 show as +15%. The call for the maps above serves
    // only to mark its cells. The total is stored first, because the next line reads it back
    // through race.
    TheRoute().SetValueBonusIncomeEndless(Mark(view.weathers, race.currentTheme) + Mark(view.ways, race.isOneWay));
    view.txtBonus->SetText("+" + ToText(race.valueBonusIncomeEndless) + "%");

    // Each picture shows what choosing it would give.
    for (const auto& [map, cell] : view.maps) cell->thumb.SetSprite(RoadPicture(map, race.currentTheme));
    for (const auto& [theme, cell] : view.weathers) cell->thumb.SetSprite(RoadPicture(race.currentMap, theme));
}

void PopupOptionEndless::OnRace() {
    TheRoute().launch().StartLevel();
}

}  // namespace nm
