/*
 * Offers one static call for each thing the game reports, so callers need neither the catalogue's
 * rows nor the order of their keys. A call builds its event through Send or SendNamed, which ends
 * in SendLog, where the event is delivered or dropped. The class holds no state: whether to log
 * and what to send is read from FirebaseManager at each call. Where a method takes the mode as
 * ModeOption it is sent by name, and where it takes an int, by number.
 */
#pragma once

#include <string_view>

#include "core/data/game_enums.h"
#include "sdk/analytics_sdk.h"

namespace nm {

// A forward declaration is enough, as the type is used here only by reference; this spares
// includers the ads SDK header.
struct AdValue;

// The one way out for analytics events, which are listed in event_catalogue.h. Until FirebaseManager has started the
// service they are dropped, not queued.
class FirebaseLogger {
public:
    using Name = std::string_view;

    // Shared by the debug lines of SendRow and by the two that FirebaseLogger writes itself, so
    // one search finds them all.
    static constexpr std::string_view prefix = "===[Firebase Log] Send event: ";
    // Divides the micros of an AdValue into whole currency units.
    static constexpr double microValue = 1'000'000;
    // The highest level that also gets events of its own.
    static constexpr int LogLevelDetail = 10;

    // Takes a finished name. A direct call gets no debug line and keeps any ad-unit id, as SendRow
    // does both jobs before calling this.
    static void SendLog(Name eventName, const AnalyticsParameters& parameters = {});
    // Controls only the debug lines, never whether an event is sent.
    static bool LogDebug();
    // Whether ad events carry their ad-unit id.
    static bool LogAdUnit();

    // Races. An Endless race is level -1.
    static void LevelStart(ModeOption mode, int level, int car);
    // Sends the level-up event too, so do not follow it with LevelUp.
    static void LevelSuccess(ModeOption mode, int level, int car, int time);
    static void LevelUp(int level, int car);
    static void LevelFailTimeup(ModeOption mode, int level, int car, ControlVihecle control);
    // An Endless race has a crash event of its own, which does not carry the control type.
    static void LevelFailCrashed(ModeOption mode, int level, int car, int botIndex, ControlVihecle control);
    // Keep failType to a few fixed words: for the first levels it becomes part of the event's
    // name.
    static void LevelRevive(ModeOption mode, int level, int car, Name failType);
    // Level and mode are sent separately here and in LevelRestart, not joined into one text.
    static void LevelFail(int mode, int level, int car, Name failType);
    static void LevelRestart(int mode, int level, int car);

    // Economy and progress.
    static void BuyCar(ModeOption mode, int level, int car, Name typeBuy);
    // Takes the level first, unlike BuyCar, where the mode leads.
    static void UpgradeSuccess(int level, int car, Name typeBuy, Name type);
    static void BuyItem(Name name, Name type, int level);
    static void EarnVirtualCurrency(int value, Name name);
    static void SpendVirtualCurrency(int value, Name name);
    static void DayRetention(int day, int level);

    // Controls, clicks and screens.
    static void RegularEvent(Name name, float time = 0);
    // The control is sent by name, or by number if it has none.
    static void SelectControlType(ControlVihecle control);
    static void ClickButton(Name name, int level);
    static void ScreenHomeClick(Name button);
    static void ScreenGetCarAds(Name button, int mode, int level);
    static void ScreenWinShow(int mode, int level, int car);
    static void ScreenWinX3(ModeOption mode, int level, int car);
    static void ScreenWinNext(int mode, int level, int car);
    static void ScreenFail(int mode, int level, int car);
    static void ScreenFailResumeAds(int mode, int level, int car);
    static void ScreenFailReplay(int mode, int level, int car);
    static void ScreenFailHome(int mode, int level, int car);
    static void ScreenTimeup(int mode, int level, int car);
    static void ScreenTimeupContinueAds(int mode, int level, int car);
    static void ScreenTimeupHome(int mode, int level, int car);
    static void ScreenTimeupReplay(int mode, int level, int car);

    // Ads.
    static void InterCall(Name typeAds, Name adUnit);
    static void InterReady(Name typeAds, Name adUnit);
    static void InterCallFail(Name typeAds, int errorCode, Name adUnit);
    // Level comes before mode in the ad methods, but after it in the screen methods. Both are int,
    // so the compiler does not notice a swap.
    static void InterShow(Name typeAds, Name place, int level, int mode);
    static void InterShowNotReady(Name typeAds, Name place, int level, int mode);
    static void InterShowSuccess(Name typeAds, Name place, int level, int mode);
    static void InterShowFail(Name typeAds, Name place, int level, int mode, int errorCode);
    static void RewardCall(Name typeAds, Name adUnit);
    static void RewardReady(Name typeAds, Name adUnit);
    static void RewardCallFail(Name typeAds, int errorCode, Name adUnit);
    static void RewardShow(Name typeAds, Name place, int level, int mode);
    static void RewardShowNotReady(Name typeAds, Name place, int level, int mode);
    static void RewardShowSuccess(Name typeAds, Name place, int level, int mode);
    static void RewardShowFail(Name typeAds, Name place, int level, int mode, int errorCode);
    static void BannerCall(Name typeAds, Name adUnit);
    static void BannerReady(Name typeAds, Name adUnit);
    static void BannerCallFail(Name typeAds, int errorCode, Name adUnit);
    static void NativeCall(Name adUnit);
    static void NativeReady(Name adUnit);
    static void NativeCallFail(Name adUnit);
    static void NativeImpression(Name adUnit);
    static void OpenadsCall();
    static void OpenadsReady();
    // The open-ad methods report the error code alone, without an ad unit.
    static void OpenadsFail(int errorCode);
    static void OpenadsShow();
    static void OpenadsShowFail(int errorCode);
    static void OpenadsShowSuccess();
    static void OpenadsNotReady();

    // Revenue and networks. OnImpressAds also tells the attribution service, whether or not analytics have started.
    static void OnImpressAds(const AdValue& adValue, Name adType);
    // The amount must be in US dollars.
    static void TroasRevenue(double revenue);
    static void InitMaxSuccess();
    static void InitMaxFail(int errorCode);
    static void InitIrsSuccess();
    static void InitIrsFail(int errorCode);
    // The level is the one value shared with the race events; adId and adName have keys used only
    // by these four methods.
    static void AdIngameActive(int adId, Name adName, int level);
    static void AdIngameActiveFail(int adId, Name adName, int level);
    static void AdIngameDeactive(int adId, Name adName, int level);
    static void AdIngameViewed(int adId, Name adName, int level);
};

}  // namespace nm
