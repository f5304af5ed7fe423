/*
 * Shows house ads as banners on the game's own canvas. Load asks the network for an ad, Draw
 * builds the element for it, and Refresh applies the stored position and visibility. The setters
 * store first and then call Refresh, so they may be called before an ad has loaded. Sizes are kept
 * in canvas units and become pixels only in pixelSize.
 */
#include "sdk/local/local_banner.h"

#include "core/ui/kit/elements.h"
#include "core/ui/screen_stack.h"
#include "engine/ui/ui_rehearsal.h"

namespace nm {
namespace {

constexpr Vec2 StripSize{Theme::BannerWidth, Theme::BannerHeight};
// 320 x 50 dips are 384 x 60 canvas units.
constexpr Vec2 StandardSize = Vec2{320, 50} * LocalAds::CanvasUnitsPerDip;

// In the order of AdPosition.
constexpr Anchor Anchors[]{Anchor::Center,   Anchor::Top,        Anchor::Bottom,     Anchor::TopLeft,
                           Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight};

}  // namespace

LocalBanner::~LocalBanner() {
    // The element hangs in a layer of the screen stack and not under the banner, so it has to be
    // destroyed explicitly.
    if (element) element->gameObject().Destroy();
}

void LocalBanner::Load(const AdRequestExtras&) {
    const auto onServed = [this](const HouseAd& ad) {
        // Draw ends in Refresh, so the first onPaid of a visible banner comes before onLoaded.
        Draw(ad);
        onLoaded.Emit();
    };
    network.Serve(*this, AD_FORMAT::Banner, id, onServed, [this](const AdError& error) { onFailed.Emit(error); });
}

void LocalBanner::Draw(const HouseAd& ad) {
    const ScreenStack* ui = ScreenStack::Instance();
    // While the element exists, a further load keeps the ad that was drawn first.
    if (!ui || element) return;
    if (size == BannerSize::MediumRectangle) {
        // The first-run dialogues carry one too, so it lies over those, and just under the toast.
        element = *AddGroup(ui->layer(UiLayer::Toast), "MediumRectangle").Hidden();
        element->gameObject().SetSiblingIndex(0);
        ad.DrawInto(AdViews::AddCard(element->gameObject()));
    } else {
        element = *AddGroup(ui->layer(UiLayer::Banners), "SmallBanner").Hidden();
        const auto strip = AddGroup(*element, "scaled").Sized(StripSize.x, StripSize.y);
        // The strip is laid out at StripSize and then scaled to the wanted width: by 1 when
        // adaptive, by 384 / StripSize.x when standard.
        strip->transform().SetLocalScale(Vec3{canvasSize().x / StripSize.x});
        ad.DrawInto(AdViews::AddStrip(strip->gameObject()));
    }
    UiRehearsal::Queue(*element, false);
    Refresh();
}

void LocalBanner::SetVisible(bool isVisible) {
    visible = isVisible;
    Refresh();
}

void LocalBanner::SetPosition(AdPosition position) {
    place = position;
    Refresh();
}

void LocalBanner::SetPosition(Size corner) {
    place = corner;
    Refresh();
}

void LocalBanner::Refresh() {
    if (!element) return;
    Place(*element);
    element->SetActive(visible);
    // The impression is paid once, when a loaded banner is first visible. One that loads hidden
    // pays at the later SetVisible(true).
    if (visible && !std::exchange(seen, true)) onPaid.Emit(LocalAds::ValueOf(AD_FORMAT::Banner));
}

void LocalBanner::Place(RectTransform& rect) const {
    const auto widget = Widget{rect}.Sized(canvasSize().x, canvasSize().y);
    if (const auto* position = std::get_if<AdPosition>(&place)) {
        widget.At(Anchors[static_cast<int>(*position)]);
        return;
    }
    // Hung from the middle of the side, it keeps its place when the window changes its shape.
    const Vec2 corner = Vec2{std::get<Size>(place)} * LocalAds::CanvasUnitsPerDip;
    // With a parent 1920 high, a banner 300 high and a corner.y of 120, this gives 810 - 120 = 690
    // above the middle. The top edge is then at 840, which is 120 below the parent's top at 960.
    widget.At(Anchor::Left, corner.x, (rect.parent()->size().y - canvasSize().y) / 2 - corner.y);
}

Vec2 LocalBanner::canvasSize() const {
    if (size == BannerSize::MediumRectangle) return AdCardSize;
    return size == BannerSize::Adaptive ? StripSize : StandardSize;
}

Vec2 LocalBanner::pixelSize() const {
    // 384 canvas units are 320 dips, which at a scale of 2.4 are 768 pixels.
    return canvasSize() / LocalAds::CanvasUnitsPerDip * network.deviceScale();
}

}  // namespace nm
