/*
 * Shows a house ad over the whole screen while a bar fills along the bottom. Update of the base
 * class counts the time played, unlocks the close button and leaves at the end; Leave tells the
 * callback whether the ad was played out, then closes. The derived screens choose how soon the
 * player may close and add their own notices.
 */
#include "sdk/local/screens/ad_screens.h"

#include <fmt/core.h>

#include "core/ui/kit/kit.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"

namespace nm {
namespace {

constexpr float InterstitialClosableAfter = 1;
constexpr float CloseButtonSide = 88;

// A notice to the left of the close button.
Widget<Panel> AddNotice(Parent parent, std::string name) {
    const auto notice = AddPanel(parent, std::move(name), Looks::Rounded(Looks::Glass)).AsRow().Padding(28, 0, 36, 0);
    // The offset adds up the margin, the button's side and a gap, so the notice follows if the
    // button's size changes.
    return notice.At(Anchor::TopRight, Theme::Margin + CloseButtonSide + Theme::Gap, Theme::Margin)
        .Height(CloseButtonSide);
}

}  // namespace

FullScreenAdScreen::FullScreenAdScreen(const HouseAd& ad, float closableAfter, Callback onClosed)
    : closableAfter(closableAfter), onClosed(std::move(onClosed)) {
    const AdViews views = AdViews::AddPage(gameObject());
    ad.DrawInto(views);
    views.background->style = {.top = ad.product.top, .bottom = ad.product.bottom};
    // The image's parent is moved, not the image itself; it starts 70 to the side and slides to
    // its place while the ad plays.
    Transform& picture = views.adImage->gameObject().parent()->transform();
    picture.SetLocalPosition({70, 0, 0});
    Tweens::LocalMove(*this, picture, Vec3{0}, PlaySeconds).SetEase(Ease::OutCubic);

    const auto track = AddPanel(*this, "track", {.top = Theme::Ink.WithAlpha(0.6f)}).Bottom().Height(14);
    progress = AddPanel(track, "progress", {.top = Theme::Cyan});
    progress->SetFill(0);

    const auto close = AddIconButton(*this, "btnClose", Sprite::Icon("close"), ButtonKind::Glass);
    btnClose = close.At(Anchor::TopRight, Theme::Margin, Theme::Margin).Sized(CloseButtonSide);
    btnClose->SetKey(Key::Escape);
    // With a delay of 0 the button works from the start, as for a rewarded ad; an interstitial
    // holds it back for a second.
    btnClose->SetInteractable(closableAfter <= 0);
    btnClose->onClick.Connect(*this, &FullScreenAdScreen::Leave);
}

// It plays from its first frame on screen, its fade included, until it is left.
void FullScreenAdScreen::Update() {
    if (!isShow() || leaving) return;
    // Unscaled time, so the ad plays on while the game's own time is stopped.
    played += Time::unscaledDelta();
    progress->SetFill(played / PlaySeconds);
    btnClose->SetInteractable(played >= closableAfter);
    // If the screen is still animating, Leave does nothing and `leaving` stays false, so the next
    // frame tries again.
    if (timeLeft() == 0) Leave();
}

// As a network's ad, it is over once it is left: the game comes back under its fade.
void FullScreenAdScreen::Leave() {
    if (animating()) return;  // still coming in, or already going
    // Stops Update from counting on and from leaving a second time during the closing fade.
    leaving = true;
    // True only if no time was left. For a rewarded ad this decides whether the reward is given.
    onClosed(timeLeft() == 0);
    Close();
}

InterstitialAdScreen::InterstitialAdScreen(const HouseAd& ad, Callback onClosed)
    : FullScreenAdScreen(ad, InterstitialClosableAfter, std::move(onClosed)) {
    AlsoPressByEnter(*btnClose);
}

// Built on the interstitial, so it has the same delay before closing and the same Enter key.
AppOpenAdScreen::AppOpenAdScreen(const HouseAd& ad, Callback onClosed) : InterstitialAdScreen(ad, std::move(onClosed)) {
    const auto notice = AddNotice(*this, "welcome");
    AddImage(notice, "icon", Sprite::Svg("finish_flag")).Sized(52);
    AddText(notice, "txtWelcome", "Welcome back to Near Miss");
}

RewardedAdScreen::RewardedAdScreen(const HouseAd& ad, Callback onClosed)
    : FullScreenAdScreen(ad, 0, std::move(onClosed)) {
    const auto notice = AddNotice(*this, "reward");
    AddImage(notice, "icon", Sprite::Svg("gift_box")).Sized(56);
    txtReward = AddText(notice, "txtReward", "", Type::Number).Tinted(Theme::Green);
    AddCaption(notice, "txtWarning", "Closing early gives nothing", Type::Small);
}

void RewardedAdScreen::Update() {
    // The base goes first, so that the text below shows the time of this frame.
    FullScreenAdScreen::Update();
    // Rounded up: 2.1 seconds left reads as 3, and the count does not show 0 before the reward is
    // earned.
    txtReward->SetText(timeLeft() > 0 ? fmt::format("REWARD IN {}", std::ceil(timeLeft())) : "REWARD EARNED");
}

}  // namespace nm
