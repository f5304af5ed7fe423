/*
 * Turns a JSON object into AdsSettings. AdsSettings::Read starts from the struct's defaults and
 * fills it section by section, with one reader for each kind of unit, all built on ReadWaterfall.
 * ReadUnits applies such a reader to a whole map of named units. Fields that no reader touches,
 * such as useAppOpen or disableMediation, keep the defaults from the header.
 */
#include "services/ads/ads_settings.h"

#include "engine/base/json.h"

namespace nm {
namespace {

template <class Enum>
Enum Named(const std::string& name, const Json& place) {
    const auto value = EnumNamed<Enum>(name);
    // The dereference below depends on Fail not returning. The node is passed in so that the
    // failure is raised on the value the name belongs to.
    if (!value) place.Fail("unknown name " + name);
    return *value;
}

template <class Enum>
Enum ReadEnum(const Json& json) {
    return Named<Enum>(json.As<std::string>(), json);
}

WaterfallSettings ReadWaterfall(const Json& json) {
    WaterfallSettings waterfall{json["ids"].AsList<std::string>()};
    waterfall.cappingFail = json.Get("cappingFail", waterfall.cappingFail);
    waterfall.cappingTime = json.Get("cappingTime", waterfall.cappingTime);
    return waterfall;
}

FullScreenUnitSettings ReadFullScreen(const Json& json) {
    return {ReadWaterfall(json), json["preload"].As<bool>()};
}

MrecSettings ReadMrec(const Json& json) {
    MrecSettings mrec{ReadWaterfall(json), ReadEnum<RectanglePosition>(json["position"])};
    mrec.offset = json.Get("offset", Vec2{0});
    mrec.ForceLoadOnCall = json.Get("ForceLoadOnCall", mrec.ForceLoadOnCall);
    mrec.timeExpire = json.Get("timeExpire", mrec.timeExpire);
    return mrec;
}

SmallBannerSettings ReadSmallBanner(const Json& json) {
    // Filled by position, so the three flags must follow the struct's order; a swap there would
    // still compile. The struct's last field, position, is not given and stays at Bottom.
    return {ReadWaterfall(json), json["use"].As<bool>(), json["collapsible"].As<bool>(), json["adaptive"].As<bool>()};
}

template <class Name, class Unit>
void ReadUnits(const Json& json, std::map<Name, Unit>& units, Unit (*read)(const Json&)) {
    // If two members give the same name, emplace keeps the first.
    for (const auto& [name, unit] : json.Members()) units.emplace(Named<Name>(name, unit), read(unit));
}

}  // namespace

AdsSettings AdsSettings::Read(const Json& json) {
    AdsSettings settings;
    settings.Mediation = ReadEnum<AD_MEDIATION>(json["Mediation"]);
    settings.useMrecOpen = json["useMrecOpen"].As<bool>();
    settings.logDebug = json["logDebug"].As<bool>();
    settings.appOpen = ReadFullScreen(json["appOpen"]);
    settings.smallBanner = ReadSmallBanner(json["smallBanner"]);
    ReadUnits(json["interstitials"], settings.interstitials, ReadFullScreen);
    ReadUnits(json["rewarded"], settings.rewarded, ReadFullScreen);
    ReadUnits(json["rectangles"], settings.rectangles, ReadMrec);
    ReadUnits(json["natives"], settings.natives, ReadWaterfall);
    return settings;
}

}  // namespace nm
