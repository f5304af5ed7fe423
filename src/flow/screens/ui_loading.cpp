/*
 * Drives a loading bar from elapsed time: OnEnable zeroes currentTimeLoad, Update adds units to
 * it, and DrawBar turns the sum into a fill and a percentage. At the start-up the full bar is a
 * gate: once InitDone holds too, FinishStartUp runs the splash ad with GetUserInfo as its
 * continuation. After that the bar decides nothing, and the screen hides itself just for an
 * app-open ad, whether shown or given up. UseLoadingEvent switches to the versus layout, whose
 * spinner runs from ShowStart until FakePvp.
 */
#include "flow/screens/ui_loading.h"

#include <fmt/core.h>

#include "core/data/data_manager.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_anim_popup.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/platform/application.h"
#include "engine/tween/tweens.h"
#include "flow/route_controller.h"
#include "flow/screens/item_infor_ai_player.h"
#include "flow/steps/garage_entry.h"
#include "flow/steps/start_up.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_logger.h"
#include "services/consent/ump.h"

namespace nm {
namespace {

// The bar's length, and its speeds per second.
constexpr float StartUpUnits = 30;
constexpr float SceneChangeUnits = 60;
// At this speed the 30 start-up units take 30 seconds, which bounds how long the bar waits for a
// first ad.
constexpr float CreepSpeed = 1;
// Fills the start-up bar in 0.6 seconds and the bar of a scene change in 1.2.
constexpr float SpeedLoad = 50;

constexpr float TimeChangeText = 2.5f;
constexpr float SpinnerSpeed = -200;  // degrees per second

std::vector<std::string> LoadTips() {
    const Json tips = Json::Load("data/tips.json")["tips"];
    // The constructor takes front() and AdvanceTip takes a remainder by the size, so both need at
    // least one tip.
    if (tips.Items().empty()) tips.Fail("is empty");
    return tips.AsList<std::string>();
}

}  // namespace

UILoading::UILoading() : lstTip(LoadTips()) {
    view.inforPlayer->contentAnim->playonEnable = true;
    view.txtTip->SetText(lstTip.front());
}

void UILoading::Start() {
    waitsForAds = Application::reachable();
    TheAds().OnFirstAdsLoaded.Connect(*this, &UILoading::OnFirstAdsLoaded);
    // Without consent no ad is coming, and the player should not sit out the slow bar.
    UMP::Instance()->OnAdsRefused.Connect(*this, [this] { waitsForAds = false; });
}

void UILoading::OnFirstAdsLoaded() {
    waitsForAds = false;
    FirebaseLogger::RegularEvent("First_ads_ready");
}

void UILoading::OnEnable() {
    currentTimeLoad = 0;
    DrawBar();
    if (TheAds().loadOpenAd) {
        After(TheData().remoteConfig.TimeLoadOpenAds, [this] { CancelLoadAd(); });
    }
}

void UILoading::ShowStart() {
    // Spin has no end of its own, so a spinner left from an earlier showing is stopped before
    // another starts.
    spinner.Stop();
    if (useLoadingEvent) spinner = StartSequence(Spin());
}

void UILoading::ShowCompleted() {
    TheAds().HideMrec(MrecName::Mrec_Default);
}

void UILoading::Update() {
    AdsController& ads = TheAds();
    // DrawBar clamps the share, so it is exactly 1 from 30 units on and the comparison can be met.
    if (timerLoad && view.imgFill->fill() == 1 && TheRoute().startUp().InitDone()) {
        FinishStartUp();
    } else if (!timerLoad && ads.loadOpenAd && ads.OpenAdsReady() && !animating()) {
        ShowOpenAd();
    } else {
        DrawBar();
    }
    currentTimeLoad += Time::delta() * (waitsForAds ? CreepSpeed : SpeedLoad);
    AdvanceTip();
}

void UILoading::FinishStartUp() {
    timerLoad = false;
    // The divisor has just grown from 30 to 60, so a bar left at 31 units would fall back to 51%.
    currentTimeLoad = SceneChangeUnits;  // the bar stays full until the next screen covers it
    FirebaseLogger::RegularEvent("Finish_loading");
    TheRoute().garage().RehearseDailyLogin();
    TheAds().ShowInterSplash([] { TheRoute().startUp().GetUserInfo(); });
}

void UILoading::ShowOpenAd() {
    // Cleared before hiding, so that Update does not ask for the same ad again on the next frame.
    TheAds().loadOpenAd = false;
    TheAds().ShowAdmobOpenAds();
    Hide();
}

void UILoading::CancelLoadAd() {
    TheAds().loadOpenAd = false;
    Hide();
}

void UILoading::DrawBar() {
    const float share = Clamp01(currentTimeLoad / (timerLoad ? StartUpUnits : SceneChangeUnits));
    view.imgFill->SetFill(share);
    // Rounding down keeps 100% for a full bar: 29.9 of 30 units show as 99%.
    view.textFill->SetText(fmt::format("{}%", FloorToInt(share * 100)));
}

void UILoading::AdvanceTip() {
    currentTime += Time::delta();
    if (currentTime < TimeChangeText) return;
    currentTime = 0;
    currentTip = (currentTip + 1) % lstTip.size();
    view.txtTip->SetText(lstTip[currentTip]);
}

void UILoading::UseLoadingEvent(bool isUse) {
    // ShowStart reads this flag to decide on the spinner, so the layout has to be chosen before
    // the screen is shown.
    useLoadingEvent = isUse;
    view.ContentNormal->SetActive(!isUse);
    view.ContentForDual->SetActive(isUse);
    if (isUse) FillVersus();
}

void UILoading::FillVersus() {
    DataManager& data = TheData();
    const RouteController& route = TheRoute();
    const PlayerModel& player = data.player;
    const Sprite avatar = Sprite::Svg(data.avatarData.listAvatar.at(player.avatarID - 1).avatar);
    view.inforPlayer->PrepareShow(player.namePlayer, player.playerLevel, avatar, route.raceSetup().racingCar().power(),
                                  RoundTo(player.currentExp, 2), data.targetExp());

    const FakeInfor& rival = route.raceSetup().aiFakeInfor;
    view.InforAIPlayer->PrepareShow(rival.aiPlayerName, rival.aiPlayerLevel, rival.aiPlayerAvatar, rival.aiPlayerPower,
                                    rival.aiPlayerCurrentExp, rival.aiPlayerTargetExp);
    view.InforAIPlayer->contentAnim->PreAnimIn();
    view.searching->SetActive(true);
    view.imageVS->SetActive(false);

    const bool isEvent = route.raceSetup().currentMode == ModeOption::Event;
    const float rows = isEvent ? data.currentLevelEvent().length : data.currentLevelDual().length;
    // rows is a float, so the division keeps its fraction: a size of 50 and 30 rows give 1.5 km.
    const float kilometres = data.gameConfig.aiManagerZBotSize * rows / 1000;
    view.txtDistance->SetText(fmt::format("Racing in {} Km", FormatNumber(kilometres, "0.0")));
    view.txtInforWay->SetText(route.raceSetup().isOneWay ? "One way" : "Two way");
    view.imageInforWay->SetSprite(Sprite::Icon(route.raceSetup().isOneWay ? "arrow-up-bold" : "swap-vertical"));
}

Sequence UILoading::Spin() {
    for (float time = 0;; time += Time::delta()) {
        view.fakeLoading->transform().SetLocalEulerAngles({0, 0, SpinnerSpeed * time});
        co_await NextFrame();
    }
}

void UILoading::FakePvp() {
    view.InforAIPlayer->contentAnim->AnimIn();
    spinner.Stop();
    view.searching->SetActive(false);
    view.imageVS->SetActive(true);
    view.imageVS->transform().SetLocalScale(2.5f);
    // The letters shrink from 2.5 times their size, dip slightly below 1 and settle there.
    Tweens::Scale(*this, view.imageVS->transform(), 1, 0.25f).SetEase(Ease::OutBack);
}

}  // namespace nm
