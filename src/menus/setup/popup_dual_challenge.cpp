/*
 * Runs the Dual setup panel: it shows the player's record, takes a bet and a number of opponents,
 * and starts the race. The choices live in the route's race setup and not in the panel. Each
 * accepted choice is written there first, then FillChoices reads it back into the lists and the
 * pot, so what is shown matches what will be raced.
 */
#include "menus/setup/popup_dual_challenge.h"

#include "core/data/rules/race_rewards.h"
#include "core/data/saturating.h"
#include "core/ui/car_looks.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "flow/steps/race_launch.h"
#include "menus/common/drop_down.h"
#include "menus/common/managers.h"
#include "menus/common/player_summary.h"

namespace nm {

PopupDualChallenge::PopupDualChallenge(UISelectLevel& uiSelectLevel, const SetupChoices& choices)
    : SetupPanel(uiSelectLevel), view(gameObject(), choices) {
    view.btnRacingMatch->onClick.Connect(*this, &PopupDualChallenge::OnRace);
    // The list reports a position, so the handler needs the values to turn it into a bet. It
    // captures its own copy, as choices is only a reference and may be gone by the time of a tap.
    view.selectBet->onChosen.Connect(*this, [this, bets = choices.bets](int at) { OnSelectBet(bets[at]); });
    view.selectOpponents->onChosen.Connect(
        *this, [this, counts = choices.opponents](int at) { OnSelectOpponents(counts[at]); });
    view.selectBet->onToggled.Connect(*this, [this] {
        // The check matters because Toggle on a closed list would open it.
        if (view.selectOpponents->isOpen()) view.selectOpponents->Toggle();
    });
}

void PopupDualChallenge::PrepareShow() {
    SetTopBar("DUAL CHALLENGE");
    view.selectBet->CloseAtOnce();
    view.selectOpponents->CloseAtOnce();
    FillChoices();
    view.card->Fill();
    view.playerCar->SetSprite(CarPicture(TheData().CurrentCar()));
    // The rival is drawn at the start; until then any shadow will do.
    const auto& cars = TheData().carData.listCars;
    // Takes the middle of the list: index 4 of 9 cars. The list must not be empty.
    view.unknownCar->SetSprite(CarPicture(cars[cars.size() / 2]));

    const UserPlayResult& record = TheData().levelResultDatas.dualResult;
    view.txtWinStreak->SetText(std::max(0, record.winStreak()));
    view.txtTotalWin->SetText(record.totalWin);
    // Adding as double keeps two large counts from overflowing an int before SaturatedInt narrows
    // the sum.
    view.txtTotalPlay->SetText(SaturatedInt(static_cast<double>(record.totalWin) + record.totalLose));
    view.txtTotalDistance->SetText(TotalDistanceText(record.totalDistance));
}

void PopupDualChallenge::FillChoices() {
    view.selectBet->SetChoice(std::to_string(TheRoute().raceSetup().currentValueBetDual));
    view.selectOpponents->SetChoice(std::to_string(TheRoute().raceSetup().currentNumberOpponentsDual));
    view.txtPot->SetText(DualPot(TheRoute().raceSetup().currentValueBetDual));
}

void PopupDualChallenge::OnSelectBet(int valueBet) {
    // Returning here leaves the previous bet in the route.
    if (!CanStake(ThePlayer(), valueBet))
        return UIToast::Toast("You don't have enough Gold to bet !", true, ToastType::Error);
    TheRoute().SetValueBetDual(valueBet);
    FillChoices();
}

void PopupDualChallenge::OnSelectOpponents(int numberOpponents) {
    TheRoute().SetNumberOpponentsDual(numberOpponents);
    FillChoices();
}

void PopupDualChallenge::OnRace() {
    // Checked again at the start, because the bet in the route may never have passed through
    // OnSelectBet, or the gold may have changed since it did.
    if (!CanStake(ThePlayer(), TheRoute().raceSetup().currentValueBetDual))
        return UIToast::Toast("You don't have enough Gold to play !", true, ToastType::Error);
    TheRoute().launch().StartDual();
}

}  // namespace nm
