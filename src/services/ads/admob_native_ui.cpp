/*
 * Builds and runs the panel that shows a native ad, laid out as a card, a strip or a full page
 * according to its style. The constructor makes the ad's views and a click area, both hidden until
 * a caller sizes the area with OpenClickArea and calls Reveal. While enabled, the panel listens to
 * the controller's native signals. The full-screen style also counts down before its close button
 * works, and closing it hides the panel, runs OnInterSuccess and destroys the object.
 */
#include "services/ads/admob_native_ui.h"

#include "core/ui/kit/kit.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "services/ads/ads_controller.h"

namespace nm {
namespace {

constexpr float CardMargin = 120;
constexpr float SpinnerSpeed = 100;  // degrees a second

}  // namespace

AdmobNativeUI& AdmobNativeUI::Add(GameObject& parent, std::string name, NativeUIName style, bool isDebug) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.SetActive(false);
    return object.AddComponent<AdmobNativeUI>(style, isDebug);
}

AdmobNativeUI::AdmobNativeUI(NativeUIName style, bool isDebug) : nativeName(style), isDebug(isDebug) {
    IsStatic = true;
    if (style == NativeUIName::Native_Inter) AddWallpaper(*this);
    const auto box = AddGroup(*this, "content").Hidden();
    content = box;
    if (style == NativeUIName::Native_Banner) {
        box.At(Anchor::Bottom).Sized(Theme::BannerWidth, Theme::BannerHeight);
        views = AdViews::AddStrip(*content);
    } else if (style == NativeUIName::Default) {
        box.At(Anchor::Left, CardMargin).Sized(AdCardSize.x, AdCardSize.y);
        views = AdViews::AddCard(*content);
    } else {
        views = AdViews::AddPage(*content);
        AddCloseControls();
    }

    clickArea = AddGroup(box, "clickArea").At(Anchor::BottomLeft).Hidden();
    // Without isDebug, adMessage stays null, so whoever writes to it must check first.
    if (isDebug) {
        AddPanel(clickArea, "Headline_Collider", Looks::Edged({.top = Colors::Clear}, Theme::Red, 2));
        adMessage =
            AddText(*this, "adMessage", "", Type::Small).At(Anchor::Bottom, 0, Theme::BannerHeight + Theme::Gap);
    }
}

// Runs for the full-screen style alone. Elsewhere adLoading and btnClose stay null, which is why
// Update and OnNativeLoaded test adLoading.
void AdmobNativeUI::AddCloseControls() {
    adLoading = AddArc(*this, "adLoading", {.toAngle = 270, .fromColor = Theme::Cyan}).Sized(140);
    btnClose =
        AddIconButton(*this, "btnClose", {}, ButtonKind::Glass).At(Anchor::TopRight, Theme::Margin, Theme::Margin);
    btnClose->SetKey(Key::Escape);
    btnClose->onClick.Connect(*this, &AdmobNativeUI::OnNativeClose);
}

void AdmobNativeUI::OnEnable() {
    if (AdsController* ads = AdsController::Instance()) {
        ads->OnNativeLoaded.Connect(*this, &AdmobNativeUI::OnNativeLoaded);
        if (nativeName == NativeUIName::Native_Banner) ads->OnNativeClick.Connect(*this, &AdmobNativeUI::OnClickBanner);
    }
    if (nativeName == NativeUIName::Native_Inter) {
        // The spinner is wanted only while there is no ad to look at, so a panel enabled by Reveal
        // starts without it.
        adLoading->SetActive(!content->activeSelf());
        StartSequence(CountDown());
    }
}

void AdmobNativeUI::OnDisable() {
    if (AdsController* ads = AdsController::Instance()) {
        ads->OnNativeLoaded.Disconnect(*this);
        ads->OnNativeClick.Disconnect(*this);
    }
    PopupBase::OnDisable();
}

void AdmobNativeUI::Update() {
    if (adLoading) adLoading->transform().Rotate({0, 0, -SpinnerSpeed * Time::delta()});
}

RectTransform& AdmobNativeUI::OpenClickArea(Vec2 wantedSize) {
    // The area grows from the bottom left, so the width of the action button is taken off the
    // right. In content 1000 wide with a button of 200, a wish for 900 is cut to 800.
    const Vec2 room = RectTransform::Of(*content)->size() - Vec2{AdViews::StripActionWidth, 0};
    const Vec2 size = glm::clamp(wantedSize, Vec2{0}, room);
    Widget{*clickArea}.Sized(size.x, size.y)->SetActive(true);
    if (isDebug) {
        const Rect bounds = clickArea->canvasBounds();
        Log::Info("===== ({}, {}) -- ({}, {})", bounds.min.x, bounds.max.y, bounds.max.x, bounds.min.y);
    }
    return *clickArea;
}

void AdmobNativeUI::Reveal() {
    // The content goes on before the panel, because OnEnable reads its state to decide on the
    // spinner.
    content->SetActive(true);
    SetActive(true);
}

void AdmobNativeUI::Clear() {
    content->SetActive(false);
    SetActive(false);
}

void AdmobNativeUI::OnNativeLoaded() {
    const NativeBannerHost* host = TheAds().bannerHost;
    // The signal doesn't say which unit has loaded, so the strip lets its host decide whether it
    // belongs on screen now.
    if (nativeName == NativeUIName::Native_Banner && host) SetActive(host->ShowNativeBanner());
    if (adLoading) adLoading->SetActive(false);
}

void AdmobNativeUI::OnClickBanner() {
    clickArea->SetActive(false);
    const AdsController* ads = AdsController::Instance();
    if (ads && ads->bannerHost) ads->bannerHost->RequestNativeBanner();
}

// The button shows the full count for one extra second before the loop starts. With totalCountDown
// at 5 it reads 5 for two seconds, then 4, 3, 2 and 1, and unlocks after six.
Sequence AdmobNativeUI::CountDown() {
    btnClose->SetInteractable(false);
    btnClose->SetText(std::to_string(totalCountDown));
    co_await WaitSeconds(1);
    for (int left = totalCountDown; left > 0; --left) {
        btnClose->SetText(std::to_string(left));
        co_await WaitSeconds(1);
    }
    btnClose->SetText("X");
    btnClose->SetInteractable(true);
}

void AdmobNativeUI::OnNativeClose() {
    if (nativeName != NativeUIName::Native_Inter) return;
    Hide([this] {
        // OnInterSuccess is a member of this panel, so it has to run before the object is
        // destroyed.
        Call(OnInterSuccess);
        gameObject().Destroy();
    });
}

}  // namespace nm
