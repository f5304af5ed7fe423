/*
 * Settles a lost race between a countdown and the ways on: an ad, gems or giving up. SetLostType
 * prepares the state, ShowCompleted starts the countdown, and the ad and gem buttons stop it while
 * their business is pending. OnReward and BackToHome both pass through Decide, which lets just the
 * first of them through, so a late reward or a second tap changes nothing. Detours that lead
 * nowhere, such as an unpaid ad or a closed gem panel, return to StartCountDown with the time that
 * was left.
 */
#include "menus/fail/ui_lose.h"

#include <fmt/format.h>

#include <cmath>

#include "core/data/rules/revives.h"
#include "core/ui/kit/kit.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"
#include "flow/steps/garage_entry.h"
#include "flow/steps/race_outcomes.h"
#include "flow/steps/race_purse.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/top_bar/ui_top_bar.h"
#include "race/game_controller.h"
#include "services/ads/loading_inter.h"

namespace nm {
namespace {

constexpr float GemButtonDelay = 1;
constexpr float GemButtonGrowSeconds = 2;

int TimeBuy() {
    return static_cast<int>(TheData().gameConfig.timeUpBuy);
}

}  // namespace

UILose::UILose() {
    UseFade();
    view.frame->btnClose->onClick.Connect(*this, &UILose::BackToHome);
    view.btnGem->onClick.Connect(*this, &UILose::OnRewardByGem);
    view.btnAds->onClick.Connect(*this, &UILose::WatchAds);
    view.BuyFail->btnGotoShop->onClick.Connect(*this, &UILose::OnShop);
    view.BuyFail->onCancelled.Connect(*this, &UILose::StartCountDown);
}

ADTYPE UILose::currentType() const {
    return isCrash() ? ADTYPE::ReviveCrash : ADTYPE::ReviveTimeUp;
}

// Needed before each showing: isDecided and time are reset nowhere else, and with isDecided left
// true the countdown and both offers would do nothing.
void UILose::SetLostType(LoseType loseType, ModeOption mode, bool isReviveFree) {
    currentLoseType = loseType;
    currentMode = mode;
    // A free revive counts for a crash only; after a time-up the ad button still asks for an ad,
    // even if the caller passes true.
    reviveFree = isReviveFree && isCrash();
    isDecided = waitsForAd = false;
    time = TimeCountDown;

    view.frame->title->SetText(isCrash() ? "CRASH!" : "TIME UP!");
    view.picture->SetSprite(Sprite::Svg(isCrash() ? "crash" : "stopwatch"));
    view.txtComment->SetText(isCrash() ? "Do you want revive ?" : "Do you want more time ?");
    view.txtTimeCountDown->SetText(ToText(TimeCountDown));
    view.progressCountDown->SetFill(1);

    const std::string offer = isCrash() ? "REVIVE" : fmt::format("+{:02} s", TimeBuy());
    view.btnAds->SetText(offer);
    view.btnAds->icon.SetActive(!reviveFree);
    view.btnGem->SetText(offer);
    view.btnGem->icon.SetActive(isCrash());
    view.priceGem->SetActive(ShowsRevivePrice(isCrash(), TheRoute().raceSetup().TimeReviveFree));
    view.priceGem->text.SetText(fmt::format("x{}", TheRoute().raceSetup().PriceGemInLose));
    Tweens::Kill(view.btnGem->transform());
    // Hidden by its scale until ShowCompleted grows it after GemButtonDelay, so the ad button
    // stands alone at first.
    view.btnGem->transform().SetLocalScale(0);
}

void UILose::OnEnable() {
    TheAds().OnRewardComplete.Connect(*this, &UILose::OnReward);
    TheAds().OnRewardUnpaid.Connect(*this, &UILose::OnAdUnpaid);
}

void UILose::OnDisable() {
    PopupBase::OnDisable();
    // Asked for through Instance and checked, as the ads manager may already be gone when this
    // screen is disabled.
    if (AdsController* ads = AdsController::Instance()) {
        ads->OnRewardComplete.Disconnect(*this);
        ads->OnRewardUnpaid.Disconnect(*this);
    }
}

void UILose::ShowStart() {
    view.BuyFail->SetActive(false);
}

void UILose::ShowCompleted() {
    Tweens::Scale(*this, view.btnGem->transform(), 1.f, GemButtonGrowSeconds)
        .SetDelay(GemButtonDelay)
        .SetEase(Ease::OutExpo);
    StartCountDown();
}

void UILose::HideStart() {
    view.BuyFail->SetActive(false);
    TheAds().HideMrec(MrecName::Mrec_End_Level);
}

void UILose::StartCountDown() {
    if (isDecided) return;
    TheAds().ShowMrec(MrecName::Mrec_End_Level, true);
    // Stopping the old run first keeps two of them from both taking time off. The time itself is
    // not reset, so a resumed countdown goes on from, say, 4.2 seconds.
    countDown.Stop();
    countDown = StartSequence(CountDown());
}

Sequence UILose::CountDown() {
    while (time > 0) {
        time -= Time::delta();
        // Rounded up, so 4.2 seconds left reads 5.
        view.txtTimeCountDown->SetText(static_cast<int>(std::ceil(time)));  // 0 only as it gives up
        view.progressCountDown->SetFill(time / TimeCountDown);
        co_await NextFrame();
    }
    BackToHome();
}

void UILose::OnRewardByGem() {
    if (isDecided) return;
    countDown.Stop();
    // Any result but ShortOfGems goes on to OnReward. When gems are short, the countdown stays
    // stopped until the panel has closed.
    if (TheRoute().purse().PayGemRevive(isCrash()) == GemRevive::ShortOfGems) return ShowBuyFail();
    OnReward(currentType());
}

void UILose::WatchAds() {
    if (isDecided) return;
    countDown.Stop();
    // Takes the same path as a paid revive, but leaves waitsForAd alone, since no ad was asked
    // for.
    if (reviveFree) return OnReward(currentType());
    waitsForAd = true;
    TheAds().ShowReward(currentType());
}

// The ads manager has told the player why, and the countdown goes on from where it stood, so that no number stands
// still on screen.
void UILose::OnAdUnpaid() {
    // The signal comes from the shared ads manager, so only an ad asked for here restarts the
    // countdown; clearing the flag makes a repeated signal do nothing.
    if (std::exchange(waitsForAd, false)) StartCountDown();
}

void UILose::ShowBuyFail() {
    TheAds().HideMrec(MrecName::Mrec_End_Level);
    const int missing = TheRoute().raceSetup().PriceGemInLose - ThePlayer().diamondCollected;
    // The shop pays only for ads: a player who has declined them is told where else gems come from.
    const bool shopHelps = !TheAds().AdsDeclined();
    const std::string message = fmt::format("You need {} more to go on.{}", missing,
                                            shopHelps ? "" : "\nGems come from quests, the calendar and the wheel.");
    view.BuyFail->Show("NOT ENOUGH GEMS", message, Sprite::Svg("gem_pile"), shopHelps);
}

void UILose::HideBuyFail() {
    view.BuyFail->Close([this] { StartCountDown(); });
}

void UILose::OnShop() {
    // Leaving the shop also closes the gem panel, and the countdown starts again once that has
    // closed; it stands still while the player shops.
    const Action onBack = [this] {
        UIManager::HideTopBar();
        HideBuyFail();
    };
    UIManager::ShowTopBar();
    const Action lockTopBar = [] { UIManager::SetTopBarClickable(false); };
    lockTopBar();
    // Again once the shop has set the bar up for itself.
    UIManager::ShowShop(ShopType::DIAMOND, {.onShowComplete = lockTopBar, .hideAll = false}, onBack);
}

bool UILose::Decide() {
    countDown.Stop();
    waitsForAd = false;
    return !std::exchange(isDecided, true);
}

void UILose::OnReward(ADTYPE reward) {
    // The type is checked first: a reward for another offer must not reach Decide, which would
    // stop the countdown and use up the one decision.
    if (reward != currentType() || !Decide()) return;
    TheRoute().outcomes().LogRevive(currentLoseType);
    view.frame->anim->AnimOut([this] { GoOn(); });
}

void UILose::GoOn() {
    GameController* game = GameController::Instance();
    if (!game) return;
    UIManager::ShowIngame();
    if (isCrash()) {
        game->OnRevive();
    } else {
        game->OnBuyTime(static_cast<float>(TimeBuy()));
    }
}

void UILose::BackToHome() {
    if (!Decide()) return;
    TheRoute().CountGivenUpRace();
    const Action close = [this] {
        // Runs after IsInterLose has been read as an argument of ShowInter below; clearing the
        // losses before that could change its answer.
        TheRoute().ClearLossesIfInterDue();
        view.frame->anim->AnimOut([this] { EndRace(); });
    };
    LoadingInter::Instance()->ShowInter("back_home_fail", close, TheRoute().IsInterLose());
}

void UILose::EndRace() {
    GameController* game = GameController::Instance();
    if (!game) return;
    switch (currentMode) {
        case ModeOption::Dual: return game->CompleteDual();
        case ModeOption::Endless: return game->CompleteEndless();
        case ModeOption::Mission: return game->LoseMission();
        case ModeOption::Event: return TheRoute().outcomes().OnLoseEventAction();
        default: return TheRoute().garage().PrepareGarage();
    }
}

}  // namespace nm
