/*
 * Turns game, screen and ad calls into rows of the event catalogue, and delivers the finished
 * events to the analytics service. Most methods just pass their arguments to Send in the order of
 * the row's keys; from there SendRow builds the name and parameters and comes back to SendLog
 * here. Race methods send a general event first and, for the lowest levels and Endless, a second
 * one with the level in its name. OnImpressAds also reports to the attribution service. The
 * settings and both services are reached through the one FirebaseManager instance.
 */
#include "services/analytics/firebase_logger.h"

#include <fmt/format.h>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "sdk/ads_sdk.h"
#include "services/analytics/event_sender.h"
#include "services/analytics/firebase_manager.h"

namespace nm {

namespace Events = AnalyticsEvents;
using Events::Integer, Events::NameOrNumber, Events::Send, Events::SendNamed;

namespace {

// Lies below LogLevelDetail, so HasOwnEvents is true for it without a special case.
constexpr int EndlessLevel = -1;

// True for 10 and for -1, false for 11.
bool HasOwnEvents(int level) {
    return level <= FirebaseLogger::LogLevelDetail;
}

// Level 3 in a mode named M gives 3_M. A mode without a name is written as its number, so mode 2
// would give 3_2.
std::string LevelPair(int level, ModeOption mode) {
    return fmt::format("{}_{}", level, NameOrNumber(mode));
}

std::string Digits(int level) {
    return FormatNumber(level, "00");
}

// Lets an Endless race share a row with the numbered levels: -1 fills {0} with the word, as in
// Level_endless_start_ and the mode.
std::string DigitsOrEndless(int level) {
    return level == EndlessLevel ? "endless" : Digits(level);
}

}  // namespace

// Last step for every event. It uses the instance without a null test, and so relies on the
// Initialized status meaning that a manager exists.
void FirebaseLogger::SendLog(Name eventName, const AnalyticsParameters& parameters) {
    if (FirebaseManager::AnalyticStatus() != FirebaseStatus::Initialized) return;
    try {
        FirebaseManager::Instance()->analytics.LogEvent(eventName, parameters);
    } catch (const std::exception& error) {
        // A failed event is logged and lost, not retried, so that analytics cannot interrupt the
        // game code that called.
        Log::Error("Cannot send the event {}: {}", eventName, error.what());
    }
}

// False while there is no manager, so this can be asked at any time, even before SendLog would let
// an event through.
bool FirebaseLogger::LogDebug() {
    const FirebaseManager* manager = FirebaseManager::Instance();
    return manager && manager->settings.logDebug;
}

// Without a manager the answer is no, and SendRow then empties the ad-unit id.
bool FirebaseLogger::LogAdUnit() {
    const FirebaseManager* manager = FirebaseManager::Instance();
    return manager && manager->settings.logAdUnit;
}

// Level 3 sends Level_all_start and an event of its own; level 11 sends only the first.
void FirebaseLogger::LevelStart(ModeOption mode, int level, int car) {
    Send(Events::LevelStart, mode, LevelPair(level, mode), car);
    if (HasOwnEvents(level)) SendNamed(Events::OneLevelStart, {DigitsOrEndless(level), NameOrNumber(mode)});
}

// Sends up to three events: the general win, the level-up, and the one for the single level.
void FirebaseLogger::LevelSuccess(ModeOption mode, int level, int car, int time) {
    Send(Events::LevelSuccess, mode, LevelPair(level, mode), car, time);
    // Stands before the early return, so that levels above LogLevelDetail report a level-up too. A
    // caller that also calls LevelUp would send it twice.
    LevelUp(level, car);
    if (!HasOwnEvents(level)) return;
    // A reference to either row works because both have two keys and so the same type.
    const auto& event = mode == ModeOption::Endless ? Events::EndlessWin : Events::OneLevelWin;
    // Integer keeps the time a number in this event; as a plain int, in the general event above,
    // it becomes text.
    SendNamed(event, {Digits(level), NameOrNumber(mode)}, car, Integer{time});
}

void FirebaseLogger::LevelUp(int level, int car) {
    Send(Events::LevelUp, level, car);
}

// The control type goes only into the event of the single level, so above level 10 it is not sent.
void FirebaseLogger::LevelFailTimeup(ModeOption mode, int level, int car, ControlVihecle control) {
    Send(Events::LevelFailTimeup, mode, LevelPair(level, mode), car);
    if (HasOwnEvents(level)) SendNamed(Events::OneLevelTimeup, {Digits(level), NameOrNumber(mode)}, control);
}

// The general event has neither bot index nor control type, so above level 10 both are left out.
void FirebaseLogger::LevelFailCrashed(ModeOption mode, int level, int car, int botIndex, ControlVihecle control) {
    Send(Events::LevelFailCrashed, mode, LevelPair(level, mode), car);
    if (!HasOwnEvents(level)) return;
    if (mode == ModeOption::Endless) {
        Send(Events::EndlessCrashed, botIndex);
    } else {
        SendNamed(Events::OneLevelCrashed, {Digits(level), NameOrNumber(mode)}, botIndex, control);
    }
}

void FirebaseLogger::LevelRevive(ModeOption mode, int level, int car, Name failType) {
    Send(Events::LevelRevive, mode, LevelPair(level, mode), car, failType);
    if (!HasOwnEvents(level)) return;
    // The reason becomes part of the event's name as well as a parameter of the general event, so
    // each new failType text creates a new name.
    SendNamed(Events::OneLevelRevive, {DigitsOrEndless(level), NameOrNumber(mode), std::string{failType}});
}

// Mode and level are plain ints here and go out as digits, without the level and mode pair that
// LevelStart sends.
void FirebaseLogger::LevelFail(int mode, int level, int car, Name failType) {
    Send(Events::LevelFail, mode, level, car, failType);
    // Only the first part is given; the other two stay empty, and this row's name does not use
    // them.
    if (HasOwnEvents(level)) SendNamed(Events::OneLevelFail, {Digits(level)});
}

void FirebaseLogger::LevelRestart(int mode, int level, int car) {
    Send(Events::LevelRestart, mode, level, car);
    if (HasOwnEvents(level)) SendNamed(Events::OneLevelRestart, {Digits(level)});
}

// The car is passed twice: first as the part for the label's braces, then as the value of its key.
// The values follow the row's order, not the order of this method's arguments.
void FirebaseLogger::BuyCar(ModeOption mode, int level, int car, Name typeBuy) {
    SendNamed(Events::BuyCar, {std::to_string(car)}, mode, typeBuy, car, level);
}

// As in BuyCar, the car fills the label and is also a parameter. The level comes third among the
// values though it is the first argument.
void FirebaseLogger::UpgradeSuccess(int level, int car, Name typeBuy, Name type) {
    SendNamed(Events::UpgradeSuccess, {std::to_string(car)}, car, typeBuy, level, type);
}

void FirebaseLogger::BuyItem(Name name, Name type, int level) {
    Send(Events::BuyItem, name, type, level);
}

// Integer sends the amount as a number; a plain int would go out as text. SpendVirtualCurrency
// does the same.
void FirebaseLogger::EarnVirtualCurrency(int value, Name name) {
    Send(Events::EarnCurrency, Integer{value}, name);
}

void FirebaseLogger::SpendVirtualCurrency(int value, Name name) {
    Send(Events::SpendCurrency, Integer{value}, name);
}

// The day goes into the name and not into a parameter, which leaves the level as the only value.
void FirebaseLogger::DayRetention(int day, int level) {
    SendNamed(Events::DayRetention, {std::to_string(day)}, level);
}

void FirebaseLogger::RegularEvent(Name name, float time) {
    // Written here because the Milestone row is Silent. The line does not show the time.
    if (LogDebug()) Log::Info("{}{}, Parameter ()", prefix, name);
    // The caller's name goes in as a part and not as the pattern, so braces inside it are kept as
    // they are. ToValue has no case for a float, so the time is made text first.
    SendNamed(Events::Milestone, {std::string{name}}, ToText(time));
}

// Only the debug line depends on the setting; the event is sent either way.
void FirebaseLogger::SelectControlType(ControlVihecle control) {
    if (LogDebug()) Log::Info("{}SelectControlType, Parameter (ControlVihecle: {}", prefix, NameOrNumber(control));
    Send(Events::SelectControlType, control);
}

void FirebaseLogger::ClickButton(Name name, int level) {
    Send(Events::ClickButton, name, level);
}

void FirebaseLogger::ScreenHomeClick(Name button) {
    Send(Events::ScreenHomeClick, button);
}

void FirebaseLogger::ScreenGetCarAds(Name button, int mode, int level) {
    Send(Events::ScreenGetCarAds, button, mode, level);
}

void FirebaseLogger::ScreenWinShow(int mode, int level, int car) {
    Send(Events::ScreenWinShow, mode, level, car);
}

// Takes a ModeOption, so the mode goes out by name, while ScreenWinShow and ScreenWinNext send the
// digits of an int.
void FirebaseLogger::ScreenWinX3(ModeOption mode, int level, int car) {
    Send(Events::ScreenWinX3, mode, level, car);
}

void FirebaseLogger::ScreenWinNext(int mode, int level, int car) {
    Send(Events::ScreenWinNext, mode, level, car);
}

void FirebaseLogger::ScreenFail(int mode, int level, int car) {
    Send(Events::ScreenFail, mode, level, car);
}

void FirebaseLogger::ScreenFailResumeAds(int mode, int level, int car) {
    Send(Events::ScreenFailResumeAds, mode, level, car);
}

void FirebaseLogger::ScreenFailReplay(int mode, int level, int car) {
    Send(Events::ScreenFailReplay, mode, level, car);
}

void FirebaseLogger::ScreenFailHome(int mode, int level, int car) {
    Send(Events::ScreenFailHome, mode, level, car);
}

void FirebaseLogger::ScreenTimeup(int mode, int level, int car) {
    Send(Events::ScreenTimeup, mode, level, car);
}

void FirebaseLogger::ScreenTimeupContinueAds(int mode, int level, int car) {
    Send(Events::ScreenTimeupContinueAds, mode, level, car);
}

void FirebaseLogger::ScreenTimeupHome(int mode, int level, int car) {
    Send(Events::ScreenTimeupHome, mode, level, car);
}

void FirebaseLogger::ScreenTimeupReplay(int mode, int level, int car) {
    Send(Events::ScreenTimeupReplay, mode, level, car);
}

// The ad unit is passed in full here, as in the other ad methods that take one; SendRow decides
// whether it is kept.
void FirebaseLogger::InterCall(Name typeAds, Name adUnit) {
    Send(Events::InterCall, typeAds, adUnit);
}

void FirebaseLogger::InterReady(Name typeAds, Name adUnit) {
    Send(Events::InterReady, typeAds, adUnit);
}

// The error code is an int without Integer around it, so it goes out as text.
void FirebaseLogger::InterCallFail(Name typeAds, int errorCode, Name adUnit) {
    Send(Events::InterCallFail, typeAds, errorCode, adUnit);
}

void FirebaseLogger::InterShow(Name typeAds, Name place, int level, int mode) {
    Send(Events::InterShow, typeAds, place, level, mode);
}

void FirebaseLogger::InterShowNotReady(Name typeAds, Name place, int level, int mode) {
    Send(Events::InterShowNotReady, typeAds, place, level, mode);
}

void FirebaseLogger::InterShowSuccess(Name typeAds, Name place, int level, int mode) {
    Send(Events::InterShowSuccess, typeAds, place, level, mode);
}

// The error code is the last argument here, but the middle one in InterCallFail.
void FirebaseLogger::InterShowFail(Name typeAds, Name place, int level, int mode, int errorCode) {
    Send(Events::InterShowFail, typeAds, place, level, mode, errorCode);
}

void FirebaseLogger::RewardCall(Name typeAds, Name adUnit) {
    Send(Events::RewardCall, typeAds, adUnit);
}

void FirebaseLogger::RewardReady(Name typeAds, Name adUnit) {
    Send(Events::RewardReady, typeAds, adUnit);
}

void FirebaseLogger::RewardCallFail(Name typeAds, int errorCode, Name adUnit) {
    Send(Events::RewardCallFail, typeAds, errorCode, adUnit);
}

// The level comes before the mode, as in the row; the screen methods take them the other way
// round.
void FirebaseLogger::RewardShow(Name typeAds, Name place, int level, int mode) {
    Send(Events::RewardShow, typeAds, place, level, mode);
}

void FirebaseLogger::RewardShowNotReady(Name typeAds, Name place, int level, int mode) {
    Send(Events::RewardShowNotReady, typeAds, place, level, mode);
}

void FirebaseLogger::RewardShowSuccess(Name typeAds, Name place, int level, int mode) {
    Send(Events::RewardShowSuccess, typeAds, place, level, mode);
}

void FirebaseLogger::RewardShowFail(Name typeAds, Name place, int level, int mode, int errorCode) {
    Send(Events::RewardShowFail, typeAds, place, level, mode, errorCode);
}

void FirebaseLogger::BannerCall(Name typeAds, Name adUnit) {
    Send(Events::BannerCall, typeAds, adUnit);
}

void FirebaseLogger::BannerReady(Name typeAds, Name adUnit) {
    Send(Events::BannerReady, typeAds, adUnit);
}

void FirebaseLogger::BannerCallFail(Name typeAds, int errorCode, Name adUnit) {
    Send(Events::BannerCallFail, typeAds, errorCode, adUnit);
}

void FirebaseLogger::NativeCall(Name adUnit) {
    Send(Events::NativeCall, adUnit);
}

void FirebaseLogger::NativeReady(Name adUnit) {
    Send(Events::NativeReady, adUnit);
}

// Takes no error code, unlike the banner, interstitial and reward failures.
void FirebaseLogger::NativeCallFail(Name adUnit) {
    Send(Events::NativeCallFail, adUnit);
}

void FirebaseLogger::NativeImpression(Name adUnit) {
    Send(Events::NativeImpression, adUnit);
}

void FirebaseLogger::OpenadsCall() {
    Send(Events::OpenadsCall);
}

void FirebaseLogger::OpenadsReady() {
    Send(Events::OpenadsReady);
}

// A load failure; OpenadsShowFail reports a failure to show under another name with the same key.
void FirebaseLogger::OpenadsFail(int errorCode) {
    Send(Events::OpenadsFail, errorCode);
}

void FirebaseLogger::OpenadsShow() {
    Send(Events::OpenadsShow);
}

void FirebaseLogger::OpenadsShowFail(int errorCode) {
    Send(Events::OpenadsShowFail, errorCode);
}

void FirebaseLogger::OpenadsShowSuccess() {
    Send(Events::OpenadsShowSuccess);
}

void FirebaseLogger::OpenadsNotReady() {
    Send(Events::OpenadsNotReady);
}

void FirebaseLogger::OnImpressAds(const AdValue& adValue, Name adType) {
    const FirebaseManager* manager = FirebaseManager::Instance();
    // Both the settings and the attribution service hang on the manager, so without one the
    // payment is reported nowhere.
    if (!manager) return;
    // Amounts come in millionths of the currency: 2500 micros are 0.0025. The cast comes before
    // the division, which keeps the fraction.
    const double revenue = static_cast<double>(adValue.micros) / microValue;
    const std::string& currency = adValue.currencyCode;
    // The narrowing to float is for this line only; the reports below use the double.
    if (LogDebug()) Log::Info("{}Admob ad paid {} {}.", prefix, ToText(static_cast<float>(revenue)), currency);

    // Goes out whatever the settings say, and does not pass through SendLog's status check.
    manager->attribution.LogAdRevenue({"admob", "direct", revenue, currency, {{"ad_type", std::string{adType}}}});
    if (manager->settings.PushAFCustom) {
        manager->attribution.SendEvent("ad_imperssion_custom", {{"af_revenue", fmt::to_string(revenue)}});
    }
    // The two settings are independent, so both, one or neither of these events may go out. Each
    // still passes through SendLog and is dropped before analytics have started.
    if (manager->settings.PushAdmobRev) Send(Events::AdImpression, currency, revenue);
    if (manager->settings.PushAdmobAndroid) Send(Events::AdImpressionAndroid, currency, revenue);
}

void FirebaseLogger::TroasRevenue(double revenue) {
    // The currency is fixed, so the caller must pass an amount in US dollars. The double goes out
    // as a number.
    Send(Events::TroasRevenue, "USD", revenue);
}

void FirebaseLogger::InitMaxSuccess() {
    Send(Events::InitMaxSuccess);
}

void FirebaseLogger::InitMaxFail(int errorCode) {
    Send(Events::InitMaxFail, errorCode);
}

void FirebaseLogger::InitIrsSuccess() {
    Send(Events::InitIrsSuccess);
}

void FirebaseLogger::InitIrsFail(int errorCode) {
    Send(Events::InitIrsFail, errorCode);
}

// The id goes out as text under a key of its own, so the ad-unit setting does not empty it.
void FirebaseLogger::AdIngameActive(int adId, Name adName, int level) {
    Send(Events::AdIngameActive, adId, adName, level);
}

void FirebaseLogger::AdIngameActiveFail(int adId, Name adName, int level) {
    Send(Events::AdIngameActiveFail, adId, adName, level);
}

void FirebaseLogger::AdIngameDeactive(int adId, Name adName, int level) {
    Send(Events::AdIngameDeactive, adId, adName, level);
}

void FirebaseLogger::AdIngameViewed(int adId, Name adName, int level) {
    Send(Events::AdIngameViewed, adId, adName, level);
}

}  // namespace nm
