#include "menus/setup/popup_option_endless.h"

#include "core/ui/helpers.h"
#include "engine/base/format.h"
#include "menus/common/managers.h"
#include "menus/common/menu_pictures.h"
#include "menus/common/player_summary.h"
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
    return cells.at(chosen)->valueBonusIncome;
}

}  // namespace

PopupOptionEndless::PopupOptionEndless(UISelectLevel& uiSelectLevel, const SetupChoices& choices)
    : SetupPanel(uiSelectLevel), view(gameObject(), choices) {
    view.btnRace->onClick.Connect(*this, &PopupOptionEndless::OnRace);
    Bind(view.maps, &RaceSetup::currentMap);
    Bind(view.weathers, &RaceSetup::currentTheme);
    Bind(view.ways, &RaceSetup::isOneWay);
}

template <class Value, class Field>
void PopupOptionEndless::Bind(const std::map<Value, EndlessOption*>& cells, Field field) {
    for (const auto& [value, cell] : cells) {
        cell->onChosen.Connect(*this, [this, field, value] {
            TheRoute().*field = value;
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
    RaceSetup& race = TheRoute();
    race.currentMap = MapOption::Desert;
    race.currentTheme = ThemeOption::Day;
    race.isOneWay = true;
    view.ways.at(false)->levelUnlock = TheData().gameConfig.levelUnlockTwoWayEndLess;
    MarkChoices();
}

void PopupOptionEndless::MarkChoices() {
    RaceSetup& race = TheRoute();
    Mark(view.maps, race.currentMap);
    race.valueBonusIncomeEndless = Mark(view.weathers, race.currentTheme) + Mark(view.ways, race.isOneWay);
    view.txtBonus->SetText("+" + ToText(race.valueBonusIncomeEndless) + "%");

    // Each picture shows what choosing it would give.
    for (const auto& [map, cell] : view.maps) cell->thumb.SetSprite(RoadPicture(map, race.currentTheme));
    for (const auto& [theme, cell] : view.weathers) cell->thumb.SetSprite(RoadPicture(race.currentMap, theme));
}

void PopupOptionEndless::OnRace() {
    TheRoute().StartLevel();
}

}  // namespace nm
