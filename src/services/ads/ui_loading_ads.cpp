/*
 * Draws the countdown popup for an interstitial wait, as a number inside a shrinking ring.
 * OnEnable restarts it from the same TimeLoadInter that LoadingInter uses for its timeout.
 */
#include "services/ads/ui_loading_ads.h"

#include "core/ui/kit/kit.h"
#include "engine/base/time.h"
#include "services/ads/loading_inter.h"

namespace nm {

UILoadingAds::UILoadingAds() {
    constexpr float RingThickness = 18;
    UseFade();
    AddBackdrop(*this);
    const auto panel = AddPanel(*this, "panel").Sized(560, 440).AsColumn(32);
    const auto track = AddArc(panel, "track", {.thickness = RingThickness, .fromColor = Theme::Ink}).Sized(230);
    imgFill = AddArc(track, "imgFill", {.thickness = RingThickness, .fromColor = Theme::Cyan});
    txtTime = AddText(track, "txtTime", "", Type::Display);
    AddText(panel, "title", "SHORT AD BREAK", Type::Heading);
}

void UILoadingAds::OnEnable() {
    currentTime = LoadingInter::TimeLoadInter();
}

void UILoadingAds::Update() {
    currentTime -= Time::delta();
    if (currentTime < 0) {
        currentTime = 0;
        // At the end the text and ring keep their last drawn state.
        return;
    }
    // The cast drops the fraction: with 3.9 of 6 seconds left the text reads 3 and the ring is
    // 0.65 full.
    txtTime->SetText(static_cast<int>(currentTime));
    imgFill->SetFill(currentTime / LoadingInter::TimeLoadInter());
}

}  // namespace nm
