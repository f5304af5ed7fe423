/*
 * Runs the wheel popup from offer to prize. ShowStart draws parts into the sectors of the shared
 * gacha data and fills the wheel from them. A spin comes from OnSpin when one is free, or from
 * OnReward after an ad, and both lead to TurnWheel, which counts it, picks and pays the prize,
 * saves, and sets the wheel turning. The wheel's onStopped signal then starts GiveAward, which
 * shows the prize kept in won and unlocks the buttons. From start to end busy() turns away spins,
 * claims and closing.
 */
#include "meta/wheel/pop_spin.h"

#include <fmt/core.h>

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/data/talks.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "flow/route_controller.h"
#include "flow/steps/banners.h"
#include "flow/steps/start_up.h"
#include "flow/ui_manager.h"
#include "garage/showroom/garage_controler.h"
#include "meta/common/part_looks.h"
#include "meta/common/prize.h"
#include "meta/wheel/button_claim_total_reward.h"
#include "meta/wheel/lucky_wheel.h"
#include "services/ads/ad_names.h"
#include "tutorials/tutorial_manager.h"

namespace nm {
namespace {

// The gold that pays for the upgrade and the paint of the tutorial that follows.
constexpr int TutorialSector = 6;
constexpr float SpinSoundDelay = 0.25f;
constexpr float AwardDelay = 0.5f;
constexpr float BarSeconds = 0.8f;

GachaData& Wheel() {
    return TheData().gachaData;
}

int SpinsPerRound() {
    return SpinsPerRound(Wheel());
}

int ShownValue(const RewardModel& sector) {
    return ShownValue(sector, Wheel());
}

// IDs count from 1, so ID 1 is element 0 of its list and an ID of 0 must never get here. A kind
// other than colour, rim or tire is looked up among the spoilers.
PartLook PartOf(GachaType kind, int id) {
    const Catalogues& all = TheData();
    const int index = id - 1;
    switch (kind) {
        case GachaType::COLOR: return all.colorData.listColor[index];
        case GachaType::RIM: return all.rimData.listRims[index];
        case GachaType::TIRE: return all.tireData.listTires[index];
        default: return all.spoilerData.listSpoilers[index];
    }
}

PartLook OfferedPart(const RewardModel& sector) {
    return PartOf(sector.type, sector.value);
}

std::string Upper(std::string text) {
    // The character goes in as unsigned because std::toupper is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void ShowBanner(bool show) {
    RouteController& route = TheRoute();
    // The banner is left alone until start-up has finished.
    if (route.startUp().InitDone()) route.banners().SetShowNativeBanner(show);
}

}  // namespace

PopSpin::PopSpin(TutorialManager& tutorials) : tutorials(tutorials) {
    UseFrame(*view.frame);
    view.btnSpin->onClick.Connect(*this, &PopSpin::OnSpin);
    view.InfoTotalReward->btnClose->onClick.Connect(*this, &PopSpin::HideInforTotalReward);
    // The running sequence is kept in award so that busy() still holds after the wheel has come to
    // rest.
    view.wheel->onStopped.Connect(*this, [this] { award = StartSequence(GiveAward()); });
}

void PopSpin::ShowStart() {
    MetaPopup::ShowStart();
    // The flag is set and its old value tested in one step, so the sectors and gift buttons are
    // built on the first showing and not added again on later ones.
    if (!std::exchange(onInitComplete, true)) InitGacha();
    // Emptied here so that the bar grows from zero when FillUI animates it.
    view.progressTotalReward->SetFill(0);
    view.InfoTotalReward->SetActive(false);
    FillUI();
    FillSpinButton();
}

void PopSpin::ShowCompleted() {
    ShowBanner(false);
}

void PopSpin::HideStart() {
    MetaPopup::HideStart();
    ShowBanner(true);
}

void PopSpin::InitGacha() {
    view.wheel->Build(static_cast<int>(Wheel().listGacha.size()));
    for (TotalRewardModel& milestone : Wheel().listTotalGacha) {
        // Both counts become floats first, since whole-number division would give 0 for any gift
        // before the last. With 40 spins to a round, a condition of 10 stands at 0.25 of the bar.
        const float share = static_cast<float>(milestone.condition) / static_cast<float>(SpinsPerRound());
        // The handler holds a reference into listTotalGacha, so that list must not be resized
        // while the popup lives.
        view.AddMilestone(milestone, share).onClick.Connect(*this, [this, &milestone] {
            OnClaimTotalReward(milestone);
        });
    }
}

void PopSpin::FillData(GachaType filter) {
    for (RewardModel& sector : Wheel().listGacha) {
        if (!IsPart(sector.type) || (filter != GachaType::NONE && filter != sector.type)) continue;
        // Drawn before the icon is chosen, because PaidKind is handed the sector with its new
        // value.
        sector.value = DrawLockedPart(TheData().CurrentCar(), sector.type, Random::game());
        sector.icon = Wheel().listSpriteGacha[static_cast<size_t>(PaidKind(sector))];
    }
}

void PopSpin::FillUI(GachaType filter) {
    FillData(filter);
    int index = 0;
    for (const RewardModel& sector : Wheel().listGacha) {
        const std::string caption{NameOf(PaidKind(sector))};
        // A sector of a part kind can still fail this test, and then shows an amount under the
        // kind that PaidKind names.
        if (OffersPart(sector)) {
            // By its name and its picture: an ID would read as an amount.
            const PartLook part = OfferedPart(sector);
            view.wheel->SetSector(index++, part.picture, caption, part.part.Name, sector.color, true);
        } else {
            view.wheel->SetSector(index++, Sprite::Svg(sector.icon), caption, std::to_string(ShownValue(sector)),
                                  sector.color);
        }
    }
    FillMilestones(BarSeconds);
}

void PopSpin::FillMilestones(float barSeconds) {
    const int spins = ThePlayer().spinUsed;
    Bar& bar = *view.progressTotalReward;
    // A fill still under way from an earlier call would go on moving the bar against the new one.
    Tweens::Kill(bar);
    Tweens::Fill(*this, bar, static_cast<float>(spins) / static_cast<float>(SpinsPerRound()), barSeconds);
    view.txtSpinUsed->SetText(fmt::format("{}/{}", spins, SpinsPerRound()));
    for (ButtonClaimTotalReward* button : view.listButtonTotalReward) button->FillUI(spins);
}

void PopSpin::FillSpinButton() {
    const bool isFree = TheData().canSpin();
    view.txtFreeSpins->SetText(ThePlayer().freeSpin);
    view.btnSpin->SetKind(isFree ? ButtonKind::Primary : ButtonKind::Ad);
    view.btnSpin->SetIcon(isFree ? Sprite{} : Sprite::Icon("play-circle"));
    view.btnSpin->SetText(isFree ? "FREE SPIN" : "SPIN");
    view.btnSpin->SetInteractable(!busy());
    view.frame->btnClose->SetInteractable(!busy());
}

bool PopSpin::busy() const {
    return view.wheel->turning() || award.running();
}

void PopSpin::OnSpin() {
    if (busy()) return;
    // Nothing is spent or counted here. The spin itself starts in OnReward once the ad has paid
    // out.
    if (!TheData().canSpin()) return ShowRewardAd(ADTYPE::Spin);
    TheData().UseFreeSpin();
    TurnWheel();
}

void PopSpin::OnReward(ADTYPE purpose) {
    // Checked again because the ad ends some time after OnSpin made its own check.
    if (purpose == ADTYPE::Spin && !busy()) TurnWheel();
}

// The prize is drawn and paid as the wheel starts, and saved with the spin, so that no quit or kill on the way loses
// either. The turn only shows it.
void PopSpin::TurnWheel() {
    CountSpin(ThePlayer(), Wheel());
    FillMilestones(0);

    const bool isLesson = !TheData().GetTutorialStatus(TutorialID::UseSpin);
    const int sector = isLesson ? TutorialSector : GetRandomReward();
    // A copy, since FillUI later writes new offers into the same sectors while the popup must show
    // what was paid.
    won = Wheel().listGacha[sector];
    PayAward(won);
    // The lesson branch makes no Save call of its own and leaves that to SetTutorialDone. Either
    // way it comes after PayAward, so the prize is in what gets stored.
    if (isLesson) {
        TheData().SetTutorialDone(TutorialID::UseSpin);
    } else {
        TheData().Save();
    }
    view.wheel->SpinTo(sector);
    view.txtFreeSpins->SetText(ThePlayer().freeSpin);
    view.btnSpin->SetInteractable(false);
    view.frame->btnClose->SetInteractable(false);
    After(SpinSoundDelay, [] { SoundFX::SpinSnd(); });
}

int PopSpin::GetRandomReward() const {
    return DrawSector(Wheel().listGacha, Random::game());
}

Sequence PopSpin::GiveAward() {
    co_await WaitSeconds(AwardDelay);
    ShowAward(won);
    // The part just won is no longer a fresh offer, so sectors of its kind draw again while the
    // others keep theirs.
    if (IsPart(won.type)) FillUI(won.type);
    // This sequence counts as running until its handle is dropped. Cleared any later,
    // FillSpinButton would find the popup busy and leave both buttons locked.
    award = {};
    FillSpinButton();
}

// Books the prize. The caller's save holds it with the spin.
void PopSpin::PayAward(const RewardModel& sector) {
    // Reset before the early returns, or a currency prize would leave the part from an earlier
    // spin on record.
    replacedPart = 0;
    if (!OffersPart(sector)) return Pay({CurrencyOf(PaidKind(sector)), ShownValue(sector)});
    CarModel& car = TheData().CurrentCar();
    // Read before FitWonPart changes what the car wears. If that call returns false, replacedPart
    // stays 0 and no put-back is offered.
    const int worn = FittedPart(car, sector.type);
    if (!FitWonPart(car, sector.type, sector.value)) return;
    replacedPart = worn;
    TheData().ApplyPartBonuses(car);
    GarageControler::ReLoadCarDataItem();
}

void PopSpin::ShowAward(const RewardModel& sector) {
    Action afterwards;
    // While the upgrade lesson is still to come, the reward popup is given a follow-up that leads
    // into it; otherwise the action stays empty.
    if (!TheData().GetTutorialStatus(TutorialID::Upgrade)) afterwards = [this] { ActionForTutorial(); };

    if (OffersPart(sector)) {
        const PartLook part = OfferedPart(sector);
        PutBackOffer putBack = replacedPart > 0 ? PutBackOf(sector.type, replacedPart, part.part.Name) : PutBackOffer{};
        UIManager::ShowRewardSpin(part.part.Name, part.picture, sector.type, afterwards, std::move(putBack));
    } else {
        const std::string amount = std::to_string(ShownValue(sector));
        UIManager::ShowRewardSpin(amount, Sprite::Svg(sector.icon), PaidKind(sector), afterwards);
    }
}

// The part that the prize took the place of stays owned, and one tap puts it back on.
PutBackOffer PopSpin::PutBackOf(GachaType kind, int id, const std::string& wonName) {
    const std::string name = PartOf(kind, id).part.Name;
    // Captures plain values and looks the car up when tapped, so it does not depend on this popup
    // still being there.
    const Action putBack = [kind, id] {
        CarModel& car = TheData().CurrentCar();
        if (!RefitOwnedPart(car, kind, id)) return;
        TheData().ApplyPartBonuses(car);
        TheData().Save();
        GarageControler::ReLoadCarDataItem();
    };
    return {fmt::format("Fitted in place of {}, which stays yours", name), "PUT BACK " + Upper(name),
            fmt::format("{} is back on, and {} stays yours", name, wonName), putBack};
}

void PopSpin::ActionForTutorial() {
    Close();
    // When the car and gold do not lead to the lesson, the popup has just closed and the lesson
    // stays unmarked, so a later award can try again.
    if (!LeadsToUpgradeLesson(TheData().CurrentCar(), ThePlayer().goldCollected)) return;
    UIManager::ShowIntroGame(true, Talks::Upgrade, [this] {
        TheData().SetTutorialDone(TutorialID::Upgrade);
        tutorials.TutorialUpgrade();
    });
}

void PopSpin::OnClaimTotalReward(TotalRewardModel& milestone) {
    if (busy()) return;
    // Two of the verdicts return from inside the switch, so only Pay reaches the payment below,
    // with the milestone already claimed.
    switch (JudgeMilestone(milestone, ThePlayer().spinUsed)) {
        case MilestoneClaim::TooEarly: return ShowInforTotalReward(milestone);
        case MilestoneClaim::AlreadyClaimed: return UIToast::Toast("You have already received this reward!");
        case MilestoneClaim::Pay: ClaimMilestone(milestone, Wheel(), ThePlayer()); break;
    }
    const Prize prize{CurrencyOf(milestone.type), milestone.value};
    Pay(prize);
    Announce(prize);
    UIManager::UpdateMoney();
    FillMilestones(0);
}

void PopSpin::ShowInforTotalReward(const TotalRewardModel& milestone) {
    // The kind's enum value is the index, so listSpriteGacha must keep the order of GachaType.
    const Sprite icon = Sprite::Svg(Wheel().listSpriteGacha[static_cast<size_t>(milestone.type)]);
    view.rewardInfoTotalReward->Set(icon, std::to_string(milestone.value));
    view.txtInfoTotalReward->SetText(fmt::format("Opens at {} spins", milestone.condition));
    view.InfoTotalReward->SetActive(true);
}

void PopSpin::HideInforTotalReward() {
    // Hidden only when the closing animation ends, as switching it off at once would cut that
    // short.
    view.InfoTotalReward->anim->AnimOut([this] { view.InfoTotalReward->SetActive(false); });
}

void PopSpin::OnClose() {
    if (!busy()) Close();
}

}  // namespace nm
