/*
 * Opens store pages in the browser and runs the review flow with a dialogue of its own, appending
 * the stars given to a file.
 */
#include "sdk/local/local_store.h"

#include "engine/platform/application.h"
#include "engine/platform/web_request.h"
#include "sdk/local/screens/review_dialog.h"

namespace nm {

bool LocalStore::OpenStorePage(std::string_view applicationId) {
    // Without a host there is no page to open, and the caller is told so.
    if (settings.storeHost.empty()) return false;
    const bool hasScheme = settings.storeHost.find("://") != std::string::npos;
    const std::string site = hasScheme ? settings.storeHost : "https://" + settings.storeHost;
    return Application::OpenPage(site + "/store/apps/details?id=" + Web::Escape(applicationId));
}

void LocalStore::RequestReviewFlow(const Referable& owner, std::function<void(ReviewErrorCode)> onDone) {
    // Decided at the time of the request, not when the answer is delivered.
    const bool fails = FailsOnline(ServiceFailure::ReviewRequest);
    Answer(owner, [=] { onDone(fails ? ReviewErrorCode::ErrorRequestingFlow : ReviewErrorCode::NoError); });
}

void LocalStore::LaunchReviewFlow(const Referable& owner, std::function<void(bool)> onDone) {
    const auto onClosed = [this, caller = Ref<const Referable>{owner}, onDone](int stars) {
        // Closing with no stars writes nothing, yet the caller still hears of a success, as the
        // dialogue was shown.
        if (stars > 0) reviews.Append("review", {{"stars", int64_t{stars}}});
        if (caller) onDone(true);
    };
    const bool opened =
        !Fails(ServiceFailure::ReviewLaunch) && ProviderScreen::Open<ReviewDialog>(UiLayer::Dialogs, onClosed);
    // An opened dialogue answers when it closes; only a launch that failed is answered here.
    if (!opened) Answer(owner, [onDone] { onDone(false); });
}

}  // namespace nm
