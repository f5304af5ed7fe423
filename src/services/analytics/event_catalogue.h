/*
 * Builds a table of rows at compile time, each pairing an event's name with a label for the debug
 * line and an ordered list of parameter keys. FirebaseLogger picks a row and passes it on with its
 * values, and SendRow joins the first key to the first value, the second to the second, and so on.
 * Position alone ties a value to its key, so a row's keys and the arguments of its sender must be
 * reordered together. Names and labels may hold braces, filled from three text parts when the
 * event is sent.
 */
#pragma once

#include <array>
#include <string_view>

#include "sdk/analytics_sdk.h"

// Every analytics event. Names and keys are what the service's reports go by: never change one.
namespace nm::AnalyticsEvents {

// The text depends on the type the sender passes: a ModeOption goes out by name, or by number if
// it has no name, while an int goes out as its digits.
constexpr std::string_view MODE_ID = "mode_id";
// Some race events, such as LevelStart, put level and mode together under this key; the others
// send the bare level.
constexpr std::string_view LEVEL_ID = "level_id";
constexpr std::string_view CAR_ID = "car_id";
// Text in Level_all_win, but a whole number in the win events of single levels, where the sender
// wraps the time in Integer.
constexpr std::string_view TIME_PLAY = "time_play";
constexpr std::string_view TIME_WAIT = "time_wait";
constexpr std::string_view TYPE_AD = "TypeAds";
constexpr std::string_view ERROR_CODE = "Error";
constexpr std::string_view PLACEMENT = "Placement";
// Also used by Control_selected, where the value is the control type and not a button.
constexpr std::string_view BUTTON_NAME = "name";
constexpr std::string_view ITEM_NAME = "name_item";
constexpr std::string_view BUY_TYPE = "type_buy";
// SendRow looks for this very key and empties its value unless ad-unit ids are to be logged. An ad
// unit sent under another key would keep its value.
constexpr std::string_view AD_ID = "ad_id";
constexpr std::string_view FAIL_REASON = "fail_type";
constexpr std::string_view UPGRADE_TYPE = "Upgrade_Type";
constexpr std::string_view FAIL_BOT_INDEX = "bot_index";
constexpr std::string_view CONTROL_TYPE = "control_type";
// This is not the key that SendRow empties, so the id goes out whatever the ad-unit setting is.
constexpr std::string_view AD_INGAME_ID = "ad_adverty_id";
constexpr std::string_view AD_INGAME_NAME = "ad_adverty_name";
// These five come from the SDK's own constants, so rows that use them follow its spelling without
// a copy here.
constexpr std::string_view LEVEL = AnalyticsSdk::ParameterLevel;
constexpr std::string_view CHARACTER = AnalyticsSdk::ParameterCharacter;
constexpr std::string_view VALUE = AnalyticsSdk::ParameterValue;
constexpr std::string_view CURRENCY = AnalyticsSdk::ParameterCurrency;
constexpr std::string_view CURRENCY_NAME = AnalyticsSdk::ParameterVirtualCurrencyName;

// Labels of debug lines, other than a text of their own.
constexpr std::string_view OwnName = "=";
// SendRow writes no debug line for a row with this label. The event itself is still sent.
constexpr std::string_view Silent = "";

// The sender fills in the braces of the name and of the label.
template <size_t KeyCount>
struct Event {
    // The marker is replaced here, so code that reads a row sees the real label: EndlessWin ends
    // up with Level_endless_win as both name and label.
    template <class... Keys>
    constexpr Event(std::string_view name, std::string_view label, Keys... keys)
        : name(name), label(label == OwnName ? name : label), keys{keys...} {}

    // These are views, not copies, so the text must live as long as the row. Literals and the
    // SDK's constants do.
    std::string_view name;
    std::string_view label;
    std::array<std::string_view, KeyCount> keys;
};
// The compiler cannot work out KeyCount from the constructor's arguments, so this guide counts the
// keys: LevelStart with three becomes Event<3>, OneLevelStart with none becomes Event<0>.
template <class... Keys>
Event(std::string_view, std::string_view, Keys...) -> Event<sizeof...(Keys)>;

// clang-format off
// Races.
constexpr Event LevelStart       {"Level_all_start",          "LevelStart",       MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event LevelSuccess     {"Level_all_win",            "LevelSuccess",     MODE_ID, LEVEL_ID, CAR_ID, TIME_PLAY};
// Both the name and the keys are the SDK's; the sender puts the car under CHARACTER.
constexpr Event LevelUp          {AnalyticsSdk::EventLevelUp, "LevelUp",          LEVEL, CHARACTER};
constexpr Event LevelFailTimeup  {"Level_all_failed_timeup",  "LevelFailTimeup",  MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event LevelFailCrashed {"Level_all_failed_crashed", "LevelFailCrashed", MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event LevelRevive      {"Level_all_revive",         "LevelRevive",      MODE_ID, LEVEL_ID, CAR_ID, FAIL_REASON};
// The sender has plain numbers for mode and level, so level 3 is sent as 3 here, but as 3_ and the
// mode in LevelRevive.
constexpr Event LevelFail        {"Level_all_fail",           "LevelFail",        MODE_ID, LEVEL_ID, CAR_ID, FAIL_REASON};
constexpr Event LevelRestart     {"Level_all_restart",        "LevelRestart",     MODE_ID, LEVEL_ID, CAR_ID};

// The first levels also have events of their own: {0} is the level, {1} the mode, {2} the way it was lost.
constexpr Event OneLevelStart    {"Level_{0}_start_{1}",          "Level_{0}_start"};
// Must keep as many keys as EndlessWin. LevelSuccess chooses between the two in one conditional
// expression, which compiles only while both have the same type.
constexpr Event OneLevelWin      {"Level_{0}_win_{1}",            "Level_{0}_win",            CAR_ID, TIME_PLAY};
// There are no braces to fill, so the level and mode passed along with this row do not show in the
// name.
constexpr Event EndlessWin       {"Level_endless_win",            OwnName,                    CAR_ID, TIME_PLAY};
// The label leaves out {1}, so the debug line does not show the mode that the sent name ends with.
constexpr Event OneLevelTimeup   {"Level_{0}_failed_timeup_{1}",  "Level_{0}_failed_timeup",  CONTROL_TYPE};
constexpr Event OneLevelCrashed  {"Level_{0}_failed_crashed_{1}", "Level_{0}_failed_crashed", FAIL_BOT_INDEX, CONTROL_TYPE};
constexpr Event EndlessCrashed   {"Level_endless_failed_crashed", OwnName,                    TIME_PLAY};
// The parts are not used in numeric order: endless, a mode text of M and a reason of crash give
// Level_endless_revive_crash_M.
constexpr Event OneLevelRevive   {"Level_{0}_revive_{2}_{1}",     "Level_{0}_revive_{2}"};
// Without {1} the name is the same for every mode, and the sender gives the level alone.
constexpr Event OneLevelFail     {"Level_{0}_failed",             OwnName};
constexpr Event OneLevelRestart  {"Level_{0}_restart",            OwnName};

// Economy and progress.
constexpr Event BuyCar           {"Buy_Car_All",       "BuyCar_{0}",         MODE_ID, BUY_TYPE, CAR_ID, LEVEL_ID};
// Here {0} is the car, and it stands in the label only: car 4 is logged as UpgradeSuccess_4, but
// sent as Upgrade_success with the car as a parameter.
constexpr Event UpgradeSuccess   {"Upgrade_success",   "UpgradeSuccess_{0}", CAR_ID, BUY_TYPE, LEVEL_ID, UPGRADE_TYPE};
constexpr Event BuyItem          {"BuyItem_Character", OwnName,              ITEM_NAME, BUY_TYPE, LEVEL_ID};
// Here {0} is the day, so day 3 goes out as D3Retention and each day is an event of its own.
constexpr Event DayRetention     {"D{0}Retention",     Silent,               LEVEL_ID};
// The value comes before the currency name here, while the ad-revenue rows have the currency
// first.
constexpr Event EarnCurrency     {AnalyticsSdk::EventEarnVirtualCurrency,  "EarnVirtualCurrency",  VALUE, CURRENCY_NAME};
constexpr Event SpendCurrency    {AnalyticsSdk::EventSpendVirtualCurrency, "SpendVirtualCurrency", VALUE, CURRENCY_NAME};

// Controls, clicks and screens.
constexpr Event Milestone               {"{0}",                       Silent,                    TIME_WAIT};
// Silent because its sender writes a debug line itself; a label here would log the event twice.
constexpr Event SelectControlType       {"Control_selected",          Silent,                    BUTTON_NAME};
constexpr Event ClickButton             {"ClickButton",               OwnName,                   BUTTON_NAME, LEVEL_ID};
constexpr Event ScreenHomeClick         {"Screen_home_click",         "ScreenHomeClick",         BUTTON_NAME};
// Mode comes before level in the screen rows, the reverse of the ad show rows.
constexpr Event ScreenGetCarAds         {"Screen_GetCarAds",          "ScreenGetCarAds",         BUTTON_NAME, MODE_ID, LEVEL_ID};
constexpr Event ScreenWinShow           {"Screen_win_show",           "ScreenWinShow",           MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event ScreenWinX3             {"Screen_win_x3",             "ScreenWinX3",             MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event ScreenWinNext           {"Screen_win_next",           "ScreenWinNext",           MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event ScreenFail              {"Screen_failed",             "ScreenFail",              MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event ScreenFailResumeAds     {"Screen_failed_resumeAds",   "ScreenFailResumeAds",     MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event ScreenFailReplay        {"Screen_failed_replay",      "ScreenFailReplay",        MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event ScreenFailHome          {"Screen_failed_home",        "ScreenFailHome",          MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event ScreenTimeup            {"Screen_timeup",             "ScreenTimeup",            MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event ScreenTimeupContinueAds {"Screen_timeup_continueAds", "ScreenTimeupContinueAds", MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event ScreenTimeupHome        {"Screen_timeup_home",        "ScreenTimeupHome",        MODE_ID, LEVEL_ID, CAR_ID};
constexpr Event ScreenTimeupReplay      {"Screen_timeup_replay",      "ScreenTimeupReplay",      MODE_ID, LEVEL_ID, CAR_ID};

// Ads.
constexpr Event InterCall          {"Ad_inters_call",             OwnName, TYPE_AD, AD_ID};
constexpr Event InterReady         {"Ad_inters_call_available",   OwnName, TYPE_AD, AD_ID};
// The error code stands between the ad type and the ad unit, and the sender's arguments follow
// that order.
constexpr Event InterCallFail      {"Ad_inters_call_failed",      OwnName, TYPE_AD, ERROR_CODE, AD_ID};
// Level comes before mode. Both reach the sender as int, so swapped arguments would compile and go
// out under each other's key.
constexpr Event InterShow          {"Ad_inters_show_Active",      OwnName, TYPE_AD, PLACEMENT, LEVEL_ID, MODE_ID};
constexpr Event InterShowNotReady  {"Ad_inters_show_unavailable", OwnName, TYPE_AD, PLACEMENT, LEVEL_ID, MODE_ID};
constexpr Event InterShowSuccess   {"Ad_inters_show_Success",     OwnName, TYPE_AD, PLACEMENT, LEVEL_ID, MODE_ID};
// The keys of the other show rows come first, with the error code added at the end.
constexpr Event InterShowFail      {"Ad_inters_show_Failed",      OwnName, TYPE_AD, PLACEMENT, LEVEL_ID, MODE_ID, ERROR_CODE};
constexpr Event RewardCall         {"Ad_reward_call",             OwnName, TYPE_AD, AD_ID};
constexpr Event RewardReady        {"Ad_reward_call_available",   OwnName, TYPE_AD, AD_ID};
constexpr Event RewardCallFail     {"Ad_reward_call_failed",      OwnName, TYPE_AD, ERROR_CODE, AD_ID};
constexpr Event RewardShow         {"Ad_reward_show_Active",      OwnName, TYPE_AD, PLACEMENT, LEVEL_ID, MODE_ID};
constexpr Event RewardShowNotReady {"Ad_reward_show_unavailable", OwnName, TYPE_AD, PLACEMENT, LEVEL_ID, MODE_ID};
constexpr Event RewardShowSuccess  {"Ad_reward_show_Success",     OwnName, TYPE_AD, PLACEMENT, LEVEL_ID, MODE_ID};
constexpr Event RewardShowFail     {"Ad_reward_show_Failed",      OwnName, TYPE_AD, PLACEMENT, LEVEL_ID, MODE_ID, ERROR_CODE};
constexpr Event BannerCall         {"Ad_banner_call",             OwnName, TYPE_AD, AD_ID};
constexpr Event BannerReady        {"Ad_banner_ready",            OwnName, TYPE_AD, AD_ID};
constexpr Event BannerCallFail     {"Ad_banner_call_fail",        OwnName, TYPE_AD, ERROR_CODE, AD_ID};
// Native rows have the ad unit as their only key, so with ad-unit logging off they carry just an
// empty id.
constexpr Event NativeCall         {"Ad_native_call",             OwnName, AD_ID};
constexpr Event NativeReady        {"Ad_native_ready",            OwnName, AD_ID};
constexpr Event NativeCallFail     {"Ad_native_call_fail",        OwnName, AD_ID};
constexpr Event NativeImpression   {"Ad_native_impression",       OwnName, AD_ID};
// Open-ad rows name no ad type, unit or placement; the two failure rows have the error code as
// their single key.
constexpr Event OpenadsCall        {"Ad_open_call",               OwnName};
constexpr Event OpenadsReady       {"Ad_open_ready",              OwnName};
constexpr Event OpenadsFail        {"Ad_open_call_fail",          OwnName, ERROR_CODE};
constexpr Event OpenadsShow        {"Ad_open_show",               OwnName};
constexpr Event OpenadsShowFail    {"Ad_open_show_fail",          OwnName, ERROR_CODE};
constexpr Event OpenadsShowSuccess {"Ad_open_show_success",       OwnName};
constexpr Event OpenadsNotReady    {"Ad_open_not_ready",          OwnName};

// Revenue and networks.
constexpr Event AdImpression        {"ad_impression",          Silent, CURRENCY, VALUE};
// It has the same keys as AdImpression but a setting of its own, so one paid ad can send both
// events.
constexpr Event AdImpressionAndroid {"ad_impression_android",  Silent, CURRENCY, VALUE};
constexpr Event TroasRevenue        {"Daily_Ads_Revenue",      Silent, CURRENCY, VALUE};
constexpr Event InitMaxSuccess      {"Init_max_success",       Silent};
constexpr Event InitMaxFail         {"Init_max_failed",        Silent, ERROR_CODE};
constexpr Event InitIrsSuccess      {"Init_irons_success",     Silent};
constexpr Event InitIrsFail         {"Init_irons_failed",      Silent, ERROR_CODE};
// This row and the three after it share one key order, and differ only in what happened to the ad.
constexpr Event AdIngameActive      {"Ad_adverty_active",      Silent, AD_INGAME_ID, AD_INGAME_NAME, LEVEL_ID};
constexpr Event AdIngameActiveFail  {"Ad_adverty_active_fail", Silent, AD_INGAME_ID, AD_INGAME_NAME, LEVEL_ID};
constexpr Event AdIngameDeactive    {"Ad_adverty_deactive",    Silent, AD_INGAME_ID, AD_INGAME_NAME, LEVEL_ID};
constexpr Event AdIngameViewed      {"Ad_adverty_viewed",      Silent, AD_INGAME_ID, AD_INGAME_NAME, LEVEL_ID};
// clang-format on

}  // namespace nm::AnalyticsEvents
