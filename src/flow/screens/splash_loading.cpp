/*
 * Shows the overlay, counts its time down while the bar fills, and fades it out. The static calls
 * work on the one instance and only log a warning if there is none.
 */
#include "flow/screens/splash_loading.h"

#include "core/ui/kit/kit.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"

namespace nm {
namespace {

constexpr float FadeInTime = 0.25f;
constexpr float FadeOutTime = 0.125f;

SplashLoading* Overlay() {
    SplashLoading* overlay = SplashLoading::Instance();
    if (!overlay) Log::Warning("AdsToast NULL");
    return overlay;
}

}  // namespace

void SplashLoading::ShowLoading(std::string message, float durationAutoHide, bool autoHide) {
    SplashLoading* overlay = Overlay();
    if (!overlay) return;
    // Set before the check, because a running DOAutoHide reads it every frame; a second call so
    // changes the wait under way.
    overlay->elapsedTime = durationAutoHide;
    if (!overlay->isLoading) overlay->StartSequence(overlay->WaitToShow(std::move(message), autoHide));
}

void SplashLoading::HideLoading() {
    SplashLoading* overlay = Overlay();
    if (!overlay) return;
    // Stops the countdown first, or it would run on and call Hide again.
    overlay->StopAllSequences();
    overlay->Hide();
}

Sequence SplashLoading::WaitToShow(std::string message, bool autoHide) {
    isLoading = true;
    view.canvasGroup->SetActive(true);
    view.message->SetText(message);
    co_await WaitEndOfFrame();
    Tweens::Kill(*view.canvasGroup);
    Tweens::Fade(*this, *view.canvasGroup, 1, FadeInTime);
    co_await DOAutoHide(autoHide);
}

Sequence SplashLoading::DOAutoHide(bool autoHide) {
    while (elapsedTime > 0) {
        elapsedTime -= Time::delta();
        // Adds the frame's share of the time left. From 1 second in frames of 0.2 the steps are
        // 0.25, 0.33 and 0.5. The divisor never drops below one frame, which keeps the last step
        // from dividing by zero or less.
        view.loadingImage->SetFill(view.loadingImage->fill() + Time::delta() / std::max(elapsedTime, Time::delta()));
        co_await NextFrame();
    }
    if (autoHide) Hide();
}

void SplashLoading::Hide() {
    if (!view.canvasGroup->gameObject().activeInHierarchy()) return;
    Tweens::Complete(*view.canvasGroup);
    Tweens::Fade(*this, *view.canvasGroup, 0, FadeOutTime).OnComplete([this] {
        // The bar is emptied once the fade has ended, so nobody sees it drop.
        view.loadingImage->SetFill(0);
        view.canvasGroup->SetActive(false);
        isLoading = false;
    });
}

}  // namespace nm
