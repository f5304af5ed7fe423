#pragma once

#include "sdk/local/event_file.h"
#include "sdk/local/local_provider.h"
#include "sdk/store_sdk.h"

namespace nm {

// Store pages in the system's browser, and a star dialogue whose answers go to reviews.jsonl.
class LocalStore final : public LocalProvider, public StoreSdk {
public:
    explicit LocalStore(const ServiceSettings& settings) : LocalProvider(settings) {}

    bool OpenStorePage(std::string_view applicationId) override;
    void RequestReviewFlow(const Referable& owner, std::function<void(ReviewErrorCode)> onDone) override;
    void LaunchReviewFlow(const Referable& owner, std::function<void(bool success)> onDone) override;

private:
    EventFile reviews{"reviews.jsonl"};
};

}  // namespace nm
