#pragma once

#include "engine/base/log.h"
#include "sdk/ads_sdk.h"
#include "services/ads/waterfall.h"

namespace nm {

class AdsController;

// One place for an ad of some format: it loads down its list of ids, holds the ad, and reports to the manager.
class AdUnit : public Referable {
public:
    bool isLoading() const { return waterfall.isLoading(); }

protected:
    AdUnit(AdsController& manager, std::string_view name, WaterfallSettings settings)
        : manager(manager), name(name), waterfall(std::move(settings)) {}

    // The next id to load. There is none while the manager may not request ads.
    std::optional<std::string> RequestId(bool reset);

    // Hears one of the SDK's events through the manager's ExecuteAction, and so never from inside the SDK.
    template <class... Args, class Listener>
    void Listen(Signal<Args...>& event, Listener listener) {
        event.Connect(*this, [this, listener](Args... args) { Execute([=] { listener(args...); }); });
    }
    void Execute(Action action);
    void ReportRevenueOf(Signal<AdValue>& onPaid);

    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        WriteDebug(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    AdsController& manager;
    const std::string_view name;
    Waterfall waterfall;

private:
    void WriteDebug(std::string_view line) const;
};

}  // namespace nm
