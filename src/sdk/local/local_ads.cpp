/*
 * Acts as an ad network inside the game. Initialize waits for the network, and until it has
 * finished, loads end with NotInitialized. Full-screen, native and banner loads go through Serve,
 * which decides at once between an ad and an error but answers after settings.adLatency. TermsOf
 * holds what each format pays and which simulated failures apply to it.
 */
#include "sdk/local/local_ads.h"

#include "core/ui/screen_stack.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "sdk/local/local_banner.h"
#include "sdk/local/local_full_screen_ad.h"
#include "sdk/local/local_native_ad.h"

namespace nm {
namespace {

enum ErrorCode { NotInitialized = 1, NoNetwork, NoFill };

struct FormatTerms {
    ServiceFailure loadFailure;
    // Empty for Banner and Native, for which FailsToShow is therefore false.
    std::optional<ServiceFailure> showFailure;
    int64_t micros;  // what an impression pays
};

const FormatTerms& TermsOf(AD_FORMAT format) {
    using enum ServiceFailure;
    static const std::map<AD_FORMAT, FormatTerms> terms{
        {AD_FORMAT::Interstitial, {InterstitialLoad, InterstitialShow, 8'000}},
        {AD_FORMAT::Rewarded, {RewardedLoad, RewardedShow, 15'000}},
        {AD_FORMAT::AppOpen, {AppOpenLoad, AppOpenShow, 5'000}},
        {AD_FORMAT::Banner, {BannerLoad, std::nullopt, 400}},
        {AD_FORMAT::Native, {NativeLoad, std::nullopt, 900}},
    };
    // at throws for a format without a row, so a new AD_FORMAT needs one.
    return terms.at(format);
}

}  // namespace

LocalAds::LocalAds(const ServiceSettings& settings, StoreSdk& store) : LocalProvider(settings), store(store) {
    // The signal tells of being in the background, the event of being in the foreground, hence the
    // negation.
    Application::onBackground().Connect(*this, [this](bool inBackground) { onAppStateChanged.Emit(!inBackground); });
}

void LocalAds::Initialize(const Referable& owner, const AdsSdkOptions&, Action onDone) {
    StartSequence(StartWhenReachable(owner, std::move(onDone)));
}

// The wait may last many frames, so the owner is held as a Ref and tested afterwards. If it is
// gone, initialized stays false and another Initialize is needed.
Sequence LocalAds::StartWhenReachable(Ref<const Referable> owner, Action onDone) {
    while (!Application::reachable()) co_await NextFrame();
    if (!owner) co_return;
    initialized = true;
    Answer(*owner, onDone);
}

float LocalAds::deviceScale() const {
    const ScreenStack* ui = ScreenStack::Instance();
    // With 2 pixels to a canvas unit, a dip is 2 * 1.2 = 2.4 pixels. Without a ScreenStack there
    // is no canvas to measure, and the scale is 0.
    return ui ? ui->GetComponent<Canvas>()->pixelsPerUnit() * CanvasUnitsPerDip : 0;
}

float LocalAds::safeWidth() const {
    // A screen 1080 pixels wide at a scale of 2.4 gives 450. The test avoids a division by 0.
    return deviceScale() > 0 ? Screen::size().x / deviceScale() : 0;
}

void LocalAds::LoadFullScreen(const Referable& owner, AD_FORMAT format, const std::string& id,
                              LoadCallback<FullScreenAd> onDone) {
    const auto onServed = [this, format, onDone](const HouseAd& ad) {
        onDone({std::make_shared<LocalFullScreenAd>(*this, format, ad), {}});
    };
    Serve(owner, format, id, onServed, [onDone](const AdError& error) { onDone({nullptr, error}); });
}

void LocalAds::LoadNative(const Referable& owner, const std::string& id, LoadCallback<NativeAd> onDone) {
    const auto onServed = [onDone](const HouseAd& ad) { onDone({std::make_shared<LocalNativeAd>(ad), {}}); };
    Serve(owner, AD_FORMAT::Native, id, onServed, [onDone](const AdError& error) { onDone({nullptr, error}); });
}

std::unique_ptr<BannerView> LocalAds::CreateBanner(const std::string& id, BannerSize size, AdPosition position) {
    return std::make_unique<LocalBanner>(*this, id, size, position);
}

void LocalAds::Serve(const Referable& owner, AD_FORMAT format, const std::string& id,
                     std::function<void(const HouseAd&)> onServed, std::function<void(const AdError&)> onFailed) {
    if (const auto error = WhyNoAd(format, id)) {
        AnswerAfter(settings.adLatency, owner, [onFailed, error] { onFailed(*error); });
    } else {
        // The counter moves only when an ad is served, so failures skip no product: with three
        // products the ads take 0, 1, 2 and 0 again. The modulo relies on the list not being
        // empty.
        const HouseAd ad{products[served++ % products.size()], store};
        AnswerAfter(settings.adLatency, owner, [onServed, ad] { onServed(ad); });
    }
}

std::optional<AdError> LocalAds::WhyNoAd(AD_FORMAT format, const std::string& id) const {
    // The order decides which error is told when several apply: a missing initialisation hides a
    // missing network, which hides a simulated lack of fill.
    if (!initialized) return AdError{NotInitialized, "The SDK has not been initialised"};
    if (!Application::reachable()) return AdError{NoNetwork, "No network"};
    if (Fails(TermsOf(format).loadFailure) || settings.failingAdUnits.contains(id)) return AdError{NoFill, "No fill"};
    return std::nullopt;
}

bool LocalAds::FailsToShow(AD_FORMAT format) const {
    const auto failure = TermsOf(format).showFailure;
    return failure && Fails(*failure);
}

// An interstitial's 8'000 micros are 0.008 dollars.
AdValue LocalAds::ValueOf(AD_FORMAT format) {
    return {TermsOf(format).micros, "USD"};
}

}  // namespace nm
