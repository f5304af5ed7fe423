#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace nm {

// The remotely configured values, with the defaults that hold until they arrive. A field's name is its remote key, and
// each field has its key in RemoteKeys below. Times are in seconds.
struct RemoteConfig {
    std::string Version = "1.0";  // the oldest application version that may run
    bool ShowUMP = false;
    bool RemoteAds = false;
    bool MoreGame = false;
    int ShowRemoveAds = 50;  // percentage of runs that get a start-up ad
    bool ShowInter = true;
    bool UseAdmobInter = true;
    bool UseAdmobReward = true;
    bool UseAdmobBanner = true;
    bool UseAdmobMrec = true;
    bool UseAdmobInterSplash = true;
    bool UseOpenAd = true;
    float TimeLoadBanner = 30;
    float TimeLoadNative = 15;
    float BannerSizeScale = 0.7f;
    int BannerSize = 360;
    bool DecreaseNativeBanner = false;
    float TimeLoadInter = 6;
    float DurationBetweenAds = 0;
    float TimeFirstInter = 1;
    int InterLose = 0;                // losses before the fail screen shows an interstitial
    int InterCompletedFromLevel = 2;  // wins before the result screen does
    float TimeLoadOpenAds = 5;
    float TimeAutoCloseAge = 10;
    float TimeShowCloseAge = 0.5f;
};

// The values that fit a number's meaning. Anything else, however readable, could leave a player waiting for good. A
// range holds more than one value, so that one whose least is not below its most does not compile.
class RemoteRange {
public:
    consteval RemoteRange(double least, double most) : least(least), most(most) {
        if (!(least < most)) throw "a remote range's least must be below its most";
    }

    const double least = 0, most = 0;

private:
    template <class Type>
    friend class RemoteKey;
    // Of a key that the server does not set, which nothing reads.
    constexpr RemoteRange() = default;
};

constexpr RemoteRange PlayerWait{0, 30};   // seconds that a player sits through
constexpr RemoteRange AdInterval{0, 600};  // seconds between two ads
constexpr RemoteRange RaceCount{0, 50};    // races, no more than there are missions

template <class Type>
class RemoteKey;

// A key that keeps the game's own value.
template <class Type>
consteval RemoteKey<Type> Kept(std::string_view name, Type RemoteConfig::*member);
// A switch that the server sets.
consteval RemoteKey<bool> Served(std::string_view name, bool RemoteConfig::*member);
// A number that the server sets, which it may set only within the range; the range must fit the field's type.
template <class Number>
consteval RemoteKey<Number> Served(std::string_view name, Number RemoteConfig::*member, RemoteRange range);

// A field of the record under its remote key. The server sets only the keys that say so; the others are handed to it
// as defaults and keep the game's own values, whatever it says. A key is made only by Kept and Served.
template <class Type>
class RemoteKey {
public:
    const std::string_view name;
    Type RemoteConfig::*const member;
    const bool fromServer;
    const RemoteRange range;

private:
    consteval RemoteKey(std::string_view name, Type RemoteConfig::*member, bool fromServer)
        : name(name), member(member), fromServer(fromServer) {}
    consteval RemoteKey(std::string_view name, Type RemoteConfig::*member, RemoteRange range)
        : name(name), member(member), fromServer(true), range(range) {}

    template <class Kind>
    friend consteval RemoteKey<Kind> Kept(std::string_view name, Kind RemoteConfig::*member);
    friend consteval RemoteKey<bool> Served(std::string_view name, bool RemoteConfig::*member);
    template <class Number>
    friend consteval RemoteKey<Number> Served(std::string_view name, Number RemoteConfig::*member, RemoteRange range);
};

template <class Type>
consteval RemoteKey<Type> Kept(std::string_view name, Type RemoteConfig::*member) {
    return {name, member, false};
}

consteval RemoteKey<bool> Served(std::string_view name, bool RemoteConfig::*member) {
    return {name, member, true};
}

template <class Number>
consteval RemoteKey<Number> Served(std::string_view name, Number RemoteConfig::*member, RemoteRange range) {
    static_assert(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>, "only a number has a range");
    using Limits = std::numeric_limits<Number>;
    if (range.least < static_cast<double>(Limits::lowest()) || range.most > static_cast<double>(Limits::max()))
        throw "a remote range must fit its field's type";
    return {name, member, range};
}

#define NM_KEY(name) #name, &RemoteConfig::name

// Every key, in the record's order, which is also the order of the save file.
inline constexpr std::tuple RemoteKeys{
    Kept(NM_KEY(Version)),
    Kept(NM_KEY(ShowUMP)),
    Kept(NM_KEY(RemoteAds)),
    Kept(NM_KEY(MoreGame)),
    Kept(NM_KEY(ShowRemoveAds)),
    Kept(NM_KEY(ShowInter)),
    Served(NM_KEY(UseAdmobInter)),
    Served(NM_KEY(UseAdmobReward)),
    Served(NM_KEY(UseAdmobBanner)),
    Served(NM_KEY(UseAdmobMrec)),
    Served(NM_KEY(UseAdmobInterSplash)),
    Served(NM_KEY(UseOpenAd)),
    Kept(NM_KEY(TimeLoadBanner)),
    Served(NM_KEY(TimeLoadNative), {5, 600}),  // a shorter refresh would reload without pause
    Served(NM_KEY(BannerSizeScale), {0, 1}),
    Served(NM_KEY(BannerSize), {0, 600}),  // canvas units, less than the screen's height
    Kept(NM_KEY(DecreaseNativeBanner)),
    Served(NM_KEY(TimeLoadInter), PlayerWait),
    Served(NM_KEY(DurationBetweenAds), AdInterval),
    Served(NM_KEY(TimeFirstInter), AdInterval),
    Served(NM_KEY(InterLose), RaceCount),
    Served(NM_KEY(InterCompletedFromLevel), RaceCount),
    Served(NM_KEY(TimeLoadOpenAds), PlayerWait),
    Served(NM_KEY(TimeAutoCloseAge), {0, 60}),
    Served(NM_KEY(TimeShowCloseAge), PlayerWait),
};

#undef NM_KEY

namespace remote_keys_check {

// Stands in for any field, to count an aggregate's fields by how many initialisers it takes.
struct AnyField {
    template <class Type>
    operator Type() const;
};

template <class Record, class... Fields>
consteval std::size_t FieldCount() {
    if constexpr (requires { Record{Fields{}..., AnyField{}}; })
        return FieldCount<Record, Fields..., AnyField>();
    else
        return sizeof...(Fields);
}

consteval bool EachFieldOnce() {
    return std::apply(
        [](const auto&... key) {
            std::size_t same = 0;
            const auto count = [&](const auto& one) {
                const auto compare = [&](const auto& other) {
                    if constexpr (std::is_same_v<decltype(one), decltype(other)>) same += one.member == other.member;
                };
                (compare(key), ...);
            };
            (count(key), ...);
            return same == sizeof...(key) && sizeof...(key) == FieldCount<RemoteConfig>();
        },
        RemoteKeys);
}

static_assert(EachFieldOnce(), "every field of RemoteConfig has one key in RemoteKeys");

}  // namespace remote_keys_check

}  // namespace nm
