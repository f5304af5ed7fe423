#include "sdk/local/local_full_screen_ad.h"

#include "core/ui/kit/elements.h"
#include "engine/ui/ui_rehearsal.h"
#include "sdk/local/screens/ad_screens.h"

namespace nm {

LocalFullScreenAd::LocalFullScreenAd(LocalAds& network, AD_FORMAT format, const HouseAd& ad)
    : network(network), format(format), ad(ad) {
    const ScreenStack* ui = ScreenStack::Instance();
    if (!ui) return;
    sample = *AddGroup(ui->layer(UiLayer::FullScreenAds), "adSample").Fill().Hidden();
    const AdViews views = AdViews::AddPage(sample->gameObject());
    ad.DrawInto(views);
    // The one a race ends with; the others' pictures, each a texture of its own, wait until they are shown.
    views.adImage->paintedAheadWhenLarge = format == AD_FORMAT::Interstitial;
    UiRehearsal::Queue(*sample, false);
}

LocalFullScreenAd::~LocalFullScreenAd() {
    DropSample();
}

void LocalFullScreenAd::DropSample() {
    if (sample) sample->gameObject().Destroy();
    sample = nullptr;
}

void LocalFullScreenAd::Show() {
    DropSample();
    constexpr int ShowErrorCode = 4;
    PopupBase* screen = CanShow() && !network.FailsToShow(format) ? OpenScreen() : nullptr;
    shown = true;
    if (!screen) return onFailedToShow.Emit({ShowErrorCode, "The ad could not be shown"});
    network.fullScreen = screen;
    onOpened.Emit();
    onPaid.Emit(LocalAds::ValueOf(format));
}

PopupBase* LocalFullScreenAd::OpenScreen() {
    constexpr UiLayer Top = UiLayer::FullScreenAds;
    const auto onDone = [self = shared_from_this()](bool watched) { self->OnScreenClosed(watched); };
    if (format == AD_FORMAT::Rewarded) return ProviderScreen::Open<RewardedAdScreen>(Top, ad, onDone);
    if (format == AD_FORMAT::AppOpen) return ProviderScreen::Open<AppOpenAdScreen>(Top, ad, onDone);
    return ProviderScreen::Open<InterstitialAdScreen>(Top, ad, onDone);
}

// The reward comes only now, so that the player sees what the game does with it.
void LocalFullScreenAd::OnScreenClosed(bool watched) {
    network.fullScreen = nullptr;
    if (watched && format == AD_FORMAT::Rewarded) onRewardEarned.Emit();
    onClosed.Emit();
}

}  // namespace nm
