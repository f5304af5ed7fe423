/*
 * Hands out ad ids in list order: Request grants one, Succeed or Fail reports the outcome, and
 * Fail says whether another id is left.
 */
#include "services/ads/waterfall.h"

#include "engine/base/format.h"
#include "engine/base/time.h"

namespace nm {

std::optional<std::string> Waterfall::Request(bool reset) {
    if (reset) retry = 0;
    if (retry >= settings.ids.size()) return std::nullopt;
    // failCount survives a reset. With three ids and a cappingTime of 60, three failures in a row
    // block requests until more than 60 seconds after the last granted one; refusals do not extend
    // the wait.
    if (settings.cappingFail && failCount >= settings.ids.size()) {
        if (sinceRequest().totalSeconds() <= settings.cappingTime) return std::nullopt;
        failCount = 0;
    }
    isLoading_ = true;
    timeLoad = Time::localNow();
    return std::string{Trim(settings.ids[retry])};
}

void Waterfall::Succeed() {
    isLoading_ = false;
    failCount = 0;
}

bool Waterfall::Fail() {
    isLoading_ = false;
    ++failCount;
    if (retry + 1 >= settings.ids.size()) return false;
    ++retry;
    return true;
}

TimeSpan Waterfall::sinceRequest() const {
    return Time::localNow() - timeLoad;
}

}  // namespace nm
