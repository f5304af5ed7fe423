/*
 * Loads a native ad and pours its content into a panel of the game's own interface. LoadNativeAd
 * sends the id, callback and panel along with the request; OnLoaded stores the ad, connects its
 * events and calls SetNativeAds, while OnFailed tries the next id with the same callback and
 * panel. SetNativeAds fills pictures, headline and texts, registering the views with the ad as it
 * goes, and only then reveals the panel.
 */
#include "services/ads/admob_native.h"

#include "core/data/data_manager.h"
#include "core/ui/kit/buttons.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rehearsal.h"
#include "services/ads/admob_native_ui.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/firebase_logger.h"

namespace nm {
namespace {

using View = NativeAd::View;

// This size and the scale below apply while there is no DataManager to give the remote values.
constexpr int DefaultBannerSize = 240;
constexpr float DefaultBannerSizeScale = 0.75f;
// Taken off the width of the banner's click area during a race, so that the area does not cover
// the controls.
constexpr float RaceControlsWidth = 1100;
constexpr float Stars = 5;

// False if there is no such view, or nothing to put in it.
bool Write(Text* view, const std::string& text) {
    // Empty text is written too, so a panel that is used again does not keep the words of its
    // previous ad.
    if (view) view->SetText(text);
    return view && !text.empty();
}

void ShowMessage(const Ref<AdmobNativeUI>& panel, const std::string& message) {
    if (panel) Write(panel->adMessage, message);
}

// The mean of the pixels from one corner up to the other, weighted by their alpha.
Color MeanOf(const Bitmap& picture, Size from, Size to) {
    // Weighting by alpha keeps the hidden colour of transparent pixels out of the result. One
    // opaque red pixel and one clear pixel give pure red at half alpha, not a darker red.
    Vec3 sum{0};
    float weight = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color pixel = picture.at(x, y).ToColor();
            sum += Vec3{pixel.r, pixel.g, pixel.b} * pixel.a;
            weight += pixel.a;
        }
    }
    // An area of wholly transparent pixels has no weight to divide by.
    if (weight == 0) return Colors::Clear;
    return {sum.r / weight, sum.g / weight, sum.b / weight, weight / ((to.x - from.x) * (to.y - from.y))};
}

}  // namespace

AdmobNative::AdmobNative(AdsController& manager, NativeName nativeName, const WaterfallSettings& settings)
    : AdUnit(manager, NameOf(nativeName), settings), nativeName(nativeName) {}

// `onLoaded` runs only after an ad has loaded. If ads are not allowed, no id is given or the last
// id fails, it is never called.
void AdmobNative::LoadNativeAd(Action onLoaded, Ref<AdmobNativeUI> panel, bool reset) {
    if (!manager.AdsAllowed()) {
        if (panel) panel->Clear();
        return;
    }
    const auto id = RequestId(reset);
    if (!id) return;
    Debug("Native ad {} call: {}", name, *id);
    ShowMessage(panel, fmt::format("Native call {} id: {}", name, *id));
    FirebaseLogger::NativeCall(*id);

    // The request is copied into the callback because the answer comes later. Its panel may be
    // gone by then, which is why the panel is tested again before each use.
    manager.sdk.LoadNative(*this, *id, [this, request = Request{*id, onLoaded, panel}](const AdLoad<NativeAd>& load) {
        Execute([this, request, load] { load.ad ? OnLoaded(request, load.ad) : OnFailed(request, load.error); });
    });
}

void AdmobNative::OnLoaded(const Request& request, std::shared_ptr<NativeAd> ad) {
    waterfall.Succeed();
    Debug("Native ads {} loaded: {}", name, request.id);
    ShowMessage(request.panel, fmt::format("Native ads {} loaded", name));
    FirebaseLogger::NativeReady(request.id);

    // The previous ad is replaced only now, so a reload that fails leaves it available to
    // SetNativeAds.
    nativeAd = std::move(ad);
    ReportRevenueOf(nativeAd->onPaid);
    Listen(nativeAd->onClicked, [this] {
        Debug("Native ads {} clicked!!", name);
        // From the next time the headline is filled, the banner's click area is lower by the
        // remote scale.
        if (nativeName == NativeName::Native_Banner) firstClickNative = true;
        manager.NativeClick();
    });
    Listen(nativeAd->onImpression, [this, request] {
        Debug("Native ads {} impression!!", name);
        ShowMessage(request.panel, fmt::format("Native ads {} impression!", name));
        FirebaseLogger::NativeImpression(request.id);
    });

    // The player may have left the garage for a race since the request.
    const bool followsHost = nativeName == NativeName::Native_Banner && manager.bannerHost;
    // The banner asks its host for the panel in use now; the other units, and a banner without a
    // host, use the panel given with the request.
    SetNativeAds(followsHost ? manager.bannerHost->GetNativeBannerType() : request.panel.get());
    Call(request.onLoaded);
}

void AdmobNative::OnFailed(const Request& request, const AdError& error) {
    Debug("Native ads {} HandleAdFailedToLoad: {}", name, error.message);
    ShowMessage(request.panel, fmt::format("Native ads {} load failed: {}", name, error.message));
    FirebaseLogger::NativeCallFail(request.id);
    // Passing false goes on down the list; a reset would begin again with the id that has just
    // failed.
    if (waterfall.Fail()) LoadNativeAd(request.onLoaded, request.panel, false);
}

void AdmobNative::SetNativeAds(AdmobNativeUI* panel) {
    // The Fill methods use nativeAd without testing it and rely on this check.
    if (!panel || !nativeAd || !manager.AdsAllowed()) return;
    FillPictures(*panel);
    FillHeadline(*panel);
    FillTexts(*panel);
    // A panel that is hidden now, as a banner is during a race's loading, may show the ad later.
    UiRehearsal::Queue(panel->rectTransform(), false);
    panel->Reveal();
}

void AdmobNative::FillPictures(AdmobNativeUI& panel) {
    const AdViews& views = panel.views;
    const Sprite icon = IconSprite();
    // An ad without an icon gets a star in its place, which is not registered, as it is no part of
    // the ad.
    views.adIcon->SetSprite(icon ? icon : Sprite::Svg("star"));
    if (icon) Register(View::Icon, views.adIcon->gameObject(), "Register icon");

    // A panel may lack the image, the ad choices logo or the rating, but it must have an icon
    // view.
    if (views.adImage && !nativeAd->images.empty()) {
        views.adImage->SetSprite(nativeAd->images.front());
        nativeAd->Register(View::Image, views.adImage->gameObject());
    }
    if (views.adChoices && nativeAd->adChoicesLogo) {
        views.adChoices->SetSprite(nativeAd->adChoicesLogo);
        Register(View::AdChoices, views.adChoices->gameObject(), "Register adchoices ");
    }
    // A rating of 4 fills 4 / 5 = 0.8 of the stars.
    if (views.adRating && nativeAd->starRating > 0) views.adRating->SetFill(nativeAd->starRating / Stars);
}

void AdmobNative::FillHeadline(AdmobNativeUI& panel) {
    // Without a headline, neither the text nor the banner's click area is registered.
    if (!Write(panel.views.adHeadline, nativeAd->headline)) return;
    const Canvas* canvas = panel.gameObject().GetComponentInParent<Canvas>();
    // The banner's area is measured from the canvas width, so without a canvas above the panel the
    // headline itself is registered instead.
    const bool isBanner = nativeName == NativeName::Native_Banner && canvas;
    const RectTransform& area =
        isBanner ? panel.OpenClickArea(WantedClickArea(canvas->size().x)) : panel.views.adHeadline->rectTransform();
    const bool registered = nativeAd->Register(View::Headline, area.gameObject());
    Debug("Register Headline {}: {}, height: {}", name, registered, area.size().y);
}

void AdmobNative::FillTexts(AdmobNativeUI& panel) {
    const AdViews& views = panel.views;
    Register(View::Advertiser, *views.adLabel, "Register ad label ");
    Write(views.adAdvertiser, nativeAd->advertiser);
    views.adCTA->SetText(nativeAd->callToAction);
    // The button is hidden when the ad has no call to action, and shown again for a later ad that
    // has one.
    views.adCTA->SetActive(!nativeAd->callToAction.empty());
    if (!nativeAd->callToAction.empty()) Register(View::CallToAction, views.adCTA->gameObject(), "Register CTA ");
    // Write tells whether the view exists and has words, so an absent or empty view is not
    // registered.
    if (Write(views.adBody, nativeAd->body)) Register(View::Body, views.adBody->gameObject(), "Register ad body ");
    if (Write(views.adPrice, nativeAd->price)) nativeAd->Register(View::Price, views.adPrice->gameObject());
    if (Write(views.adStore, nativeAd->store)) nativeAd->Register(View::Store, views.adStore->gameObject());
    ExpectWords(views);
}

// A banner renewed during a race shows its new words without painting them. The garage's may paint them, and
// its larger words would take much of the atlas.
void AdmobNative::ExpectWords(const AdViews& views) {
    using Words = NativeAd::Words;
    const bool inRace = nativeName == NativeName::Native_Banner && !manager.inGarage;
    // Each text is paired with the member of Words that holds its content, so one loop serves all
    // four; the button's label is reached only if there is a button.
    for (const auto& [text, words] : {std::pair<Text*, std::string Words::*>{views.adHeadline, &Words::headline},
                                      {views.adBody, &Words::body},
                                      {views.adCTA ? &views.adCTA->label : nullptr, &Words::callToAction},
                                      {views.adAdvertiser, &Words::advertiser}}) {
        if (!text) continue;
        // Cleared outside a race too, or the list made for an earlier ad would stay on the text.
        text->mayShow.clear();
        if (!inRace) continue;
        for (const Words& other : nativeAd->mayComeToSay) text->mayShow.push_back(other.*words);
    }
}

void AdmobNative::Register(View view, GameObject& element, std::string_view label) {
    const bool registered = nativeAd->Register(view, element);
    Debug("{}{}: {}", label, name, registered);
}

Sprite AdmobNative::IconSprite() {
    Bitmap& icon = nativeAd->icon;
    if (icon.pixels.empty()) return {};
    if (icon.size.x > iconSizeW || icon.size.y > iconSizeW) {
        // The height becomes iconSizeW and the width follows in proportion: with a limit of 100,
        // an icon of 200 by 400 becomes 50 by 100. Multiplying before dividing keeps the precision
        // of whole numbers, and the minimum of 1 keeps a very narrow icon from vanishing. The ad's
        // own icon is changed, so a later fill starts from the smaller picture.
        Resize(icon, std::max(icon.size.x * iconSizeW / icon.size.y, 1), iconSizeW);
    }
    return std::make_shared<Texture>(icon);
}

// Shrinks by averaging: each new pixel is the mean of the block of old pixels that it covers.
Bitmap& AdmobNative::Resize(Bitmap& picture, int newWidth, int newHeight) {
    Bitmap resized{{newWidth, newHeight}};
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // From a width of 4 to a width of 2, pixel 1 covers the old columns 2 and 3, as `to`
            // is exclusive. Neighbouring blocks share their borders, so no column is skipped.
            const Size from = Size{x, y} * picture.size / resized.size;
            const Size to = Size{x + 1, y + 1} * picture.size / resized.size;
            // When a side grows, `to` can equal `from`; from 2 to 4 wide, pixel 0 would cover 0 to
            // 0. Taking at least one pixel keeps it from coming out clear.
            resized.at(x, y) = MeanOf(picture, from, glm::max(to, from + 1));
        }
    }
    // The old pixels are read until the last new one is made, so the result is built apart and
    // moved in at the end.
    return picture = std::move(resized);
}

int AdmobNative::GetBannerSize() {
    const DataManager* data = DataManager::Instance();
    return data ? data->remoteConfig.BannerSize : DefaultBannerSize;
}

Vec2 AdmobNative::WantedClickArea(float canvasWidth) const {
    const DataManager* data = DataManager::Instance();
    const float scaleAfterClick = data ? data->remoteConfig.BannerSizeScale : DefaultBannerSizeScale;
    // With the default sizes and a canvas 1920 wide, a race gives 1920 - 1100 = 820 by 240, and
    // after the first click 820 by 240 * 0.75 = 180. In the garage the area has the full width of
    // 1920.
    return {manager.inGarage ? canvasWidth : canvasWidth - RaceControlsWidth,
            GetBannerSize() * (firstClickNative ? scaleAfterClick : 1)};
}

}  // namespace nm
