#include "flow/screens/splash_loading.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "flow/screens/title_art.h"

namespace nm {
namespace {

constexpr float FadeInTime = 0.25f;
constexpr float FadeOutTime = 0.125f;

SplashLoading* Overlay() {
    if (!SplashLoading::Instance()) Log::Warning("AdsToast NULL");
    return SplashLoading::Instance();
}

}  // namespace

SplashLoading::View::View(GameObject& root) {
    const auto content = AddGroup(root, "content").Hidden();
    canvasGroup = &content.Add<CanvasGroup>();
    canvasGroup->SetAlpha(0);
    AddWallpaper(content);
    AddLogo(content).CenterY(70);
    loadingImage = AddBar(content, "loadingImage").Sized(640, 12).CenterY(-170);
    loadingImage->SetFill(0);
    message = AddCaption(content, "message", "").CenterY(-220);
}

void SplashLoading::ShowLoading(std::string message, float durationAutoHide, bool autoHide) {
    SplashLoading* overlay = Overlay();
    if (!overlay) return;
    overlay->elapsedTime = durationAutoHide;
    if (!overlay->isLoading) overlay->StartSequence(overlay->WaitToShow(std::move(message), autoHide));
}

void SplashLoading::HideLoading() {
    SplashLoading* overlay = Overlay();
    if (!overlay) return;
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
        view.loadingImage->SetFill(view.loadingImage->fill() + Time::delta() / std::max(elapsedTime, Time::delta()));
        co_await NextFrame();
    }
    if (autoHide) Hide();
}

void SplashLoading::Hide() {
    if (!view.canvasGroup->gameObject().activeInHierarchy()) return;
    Tweens::Complete(*view.canvasGroup);
    Tweens::Fade(*this, *view.canvasGroup, 0, FadeOutTime).OnComplete([this] {
        view.loadingImage->SetFill(0);
        view.canvasGroup->SetActive(false);
        isLoading = false;
    });
}

}  // namespace nm
