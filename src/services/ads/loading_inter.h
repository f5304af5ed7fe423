#pragma once

#include <optional>

#include "engine/scene/singleton.h"

namespace nm {

// The gate that may show an interstitial before an action, and always ends by running the action exactly once. Where
// interstitials are not kept loaded, it loads one behind a countdown.
class LoadingInter final : public StaticInstance<LoadingInter> {
public:
    // The longest wait for a load, in seconds.
    static float TimeLoadInter();

    // `isShow` says whether an interstitial is due.
    void ShowInter(std::string placement, Action onSuccess, bool isShow = false);
    // Hands the waiting request, if there is one, to the ads manager.
    void ShowInterDelay();

private:
    struct Request {
        std::string placement;
        Action onSuccess;
    };

    void Start() override;

    std::optional<Request> waiting;
    RunningSequence timeOut;
};

}  // namespace nm
