#include "tutorials/tutorial_pointer.h"

#include "core/ui/kit/elements.h"
#include "engine/base/time.h"

namespace nm {
namespace {

constexpr float TapPeriod = 0.9f;  // seconds
constexpr float HandTilt = 28;     // degrees
// Canvas units.
constexpr float TapReach = 36;
constexpr float RingGap = 10;
constexpr float RingSpread = 26;
constexpr float HandSize = 170;
// How far from the middle of a button the hand touches it, in shares of its size.
constexpr Vec2 TouchPoint{0.3f, 0.3f};
// Where the fingertip is in the drawing, from its middle, in shares of its size.
constexpr Vec2 Fingertip{-0.09f, 0.46f};

}  // namespace

TutorialPointer::TutorialPointer() {
    ring = AddPanel(*this, "ring", Looks::Edged({.top = Colors::Clear, .radius = 26}, Theme::Cyan, 6)).Sized(0);

    const auto words = AddPanel(*this, "bubble", Looks::Edged(Looks::Surface, Theme::Cyan, 3)).FitWidth().Height(92);
    bubble = words.AsRow().Padding(36, 0, 36, 0);
    txtHint = AddText(words, "txtHint", "", Type::Heading);

    // The hand hangs from its fingertip.
    wrist = AddGroup(*this, "wrist").Sized(0);
    hand = AddImage(wrist, "hand", Sprite::Svg("hand")).Sized(HandSize);
    hand->rectTransform().SetAnchoredPosition(-Fingertip * HandSize);
}

void TutorialPointer::SetHint(std::string_view words) {
    txtHint->SetText(words);
}

void TutorialPointer::PointAt(const Rect& place) {
    const Rect screen = rectTransform().canvasBounds();
    const auto phase = static_cast<float>(std::fmod(Time::unscaledNow() / TapPeriod, 1));

    ring->rectTransform().SetSizeDelta(place.size() + 2 * (RingGap + RingSpread * phase));
    ring->rectTransform().SetCanvasPosition(place.center());
    ring->SetAlpha(1 - phase);

    // It comes from below and from the right, clear of the label, unless the screen ends there.
    const bool fromBelow = place.min.y - HandSize > screen.min.y;
    const Vec2 side{place.max.x + HandSize < screen.max.x ? 1 : -1, fromBelow ? -1 : 1};
    wrist->SetCanvasPosition(place.center() + place.size() * side * TouchPoint);
    wrist->transform().SetLocalEulerAngles({0, 0, side.x * (fromBelow ? HandTilt : 180 - HandTilt)});
    hand->transform().SetLocalPosition({0, -TapReach * std::sin(phase * Pi), 0});

    RectTransform& words = bubble->rectTransform();
    const Vec2 half = words.size() * 0.5f;
    const float lift = fromBelow ? RingGap + RingSpread + Theme::Gap : HandSize;
    const Vec2 above{place.center().x, place.max.y + lift + half.y};
    words.SetCanvasPosition(glm::clamp(above, screen.min + half + Theme::Margin, screen.max - half - Theme::Margin));
}

}  // namespace nm
