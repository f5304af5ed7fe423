#include "core/ui/ui_toast.h"

#include "core/audio/sound_manager.h"
#include "core/ui/kit/elements.h"
#include "core/ui/screen_stack.h"
#include "engine/platform/device.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_rehearsal.h"

namespace nm {
namespace {

constexpr Color ColorPositive = Color::Hex(0x1F8FE8);
constexpr Color ColorNegative = Theme::Red;
constexpr float VibrationSeconds = 0.2f;
// Canvas units kept between the strip and what it must not cover, and between the places that it tries.
constexpr float Clearance = 8;
constexpr float PlaceStep = Theme::Gap;

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

int CountCovered(const std::vector<UiInspection::InPlay>& inPlay, const Rect& strip) {
    const Rect kept{strip.min - Clearance, strip.max + Clearance};
    return static_cast<int>(
        std::ranges::count_if(inPlay, [&](const auto& thing) { return !thing.area.Intersection(kept).empty(); }));
}

// What the strip keeps clear of: first what is in play, then what can only be read, such as a race's readouts under
// the shade of a lesson.
class Obstacles {
public:
    using Count = std::pair<int, int>;
    static constexpr Count None{0, 0};

    explicit Obstacles(const Canvas& canvas)
        : inPlay(UiInspection::InPlayOn(canvas)), texts(UiInspection::ReadableTextsOn(canvas)) {}

    // Fewer is better, the first of the pair before the second.
    Count CoveredBy(const Rect& strip) const { return {CountCovered(inPlay, strip), CountCovered(texts, strip)}; }

private:
    std::vector<UiInspection::InPlay> inPlay, texts;
};

void GiveFeedback(ToastType type) {
    if (type == ToastType::MuteSound) return;
    const bool error = type == ToastType::Error;
    if (const auto clip = SoundManager::FindClip(error ? "sfx_toast_error" : "sfx_toast_notice")) {
        SoundManager::PlayClip(clip);
    }
    if (error) Device::Vibrate(VibrationSeconds);
}

}  // namespace

UIToast::UIToast() {
    IsStatic = true;
    UseSlide(MoveDirection::TopScreenEdge);
    touchBlocker = AddGroup(*this, "disableTouch").Blocking().Hidden();

    const auto strip =
        AddPanel(*this, "backGround", Looks::Tintable).At(Anchor::Top, 0, Theme::ToastTop).Height(Theme::ToastHeight);
    backGround = strip.AsRow(Theme::Gap).Padding(40, 0, 48, 0);
    backGround->rectTransform().isNotice = true;
    iconImage = AddImage(strip, "icon", Sprite::Icon("information")).Sized(52);
    messageText = AddText(strip, "message", "", Type::Label).FontSize(40);
}

void UIToast::Rehearse(std::vector<std::string> messages) {
    messageText->mayShow = std::move(messages);
    UiRehearsal::Queue(rectTransform(), false);
}

UIToast* UIToast::Instance() {
    return ScreenStack::GetUI<UIToast>();
}

void UIToast::Toast(const std::string& message, bool positive, ToastType type, bool disableTouch, bool autoHide,
                    float durationAutoHide, const Sprite& icon) {
    UIToast* toast = Instance();
    if (!toast) return;
    toast->pendingHide.Kill();
    if (icon) toast->iconImage->SetSprite(icon);
    toast->messageText->SetText(message);
    toast->touchBlocker->SetActive(disableTouch);
    toast->backGround->SetColor(positive ? ColorPositive : ColorNegative);
    // Screens still on their way are looked at again once they rest.
    toast->Place(toast->ScreensAtRest().value_or(Screens{}));
    toast->Show(nullptr, [type] { GiveFeedback(type); });

    // The manager owns the wait, which must outlast the strip's being switched off.
    if (autoHide)
        toast->pendingHide = Tweens::Delay(*ScreenStack::Instance(), durationAutoHide, [toast] { toast->Hide(); });
}

void UIToast::LateUpdate() {
    // A screen that came or went under the strip, or a title that came up on one, such as a race's lesson, may lie
    // where the strip is; and a strip that covers something looks again for a free place, as a title that was
    // stamping in, larger than it rests, settles.
    std::optional<Screens> under = ScreensAtRest();
    const bool covers = coveredWhenPlaced != std::pair{0, 0};
    if (under && (*under != placedOver || covers || CoversMore())) Place(std::move(*under));
}

std::optional<UIToast::Screens> UIToast::ScreensAtRest() const {
    Screens up;
    for (const PopupBase* screen : ScreenStack::PopupList()) {
        if (screen == this || !screen->gameObject().activeInHierarchy()) continue;
        if (screen->animating()) return std::nullopt;
        up.push_back(screen);
    }
    return up;
}

void UIToast::Place(Screens under) {
    placedOver = std::move(under);
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return;
    const Obstacles obstacles{*canvas};
    RectTransform& strip = backGround->rectTransform();
    strip.SetAnchoredPosition({strip.anchoredPosition().x, -Theme::ToastTop});
    const Rect highest = StripAtRest();

    float bestDrop = 0;
    Obstacles::Count fewest = obstacles.CoveredBy(highest);
    const float lowest = canvas->size().y - Theme::ToastTop - Theme::ToastHeight - Theme::Margin;
    const auto tryDrop = [&](float drop) {
        const Obstacles::Count covered = obstacles.CoveredBy(Moved(highest, {0, -drop}));
        if (covered < fewest) std::tie(fewest, bestDrop) = std::pair{covered, drop};
    };
    for (float drop = PlaceStep; fewest != Obstacles::None && drop <= lowest; drop += PlaceStep) tryDrop(drop);
    // Where the top bar is not up, the top edge may be free, as it is over a race's result.
    constexpr float HighestRise = Theme::ToastTop - Theme::Gap;
    for (float rise = PlaceStep; fewest != Obstacles::None && rise <= HighestRise; rise += PlaceStep) tryDrop(-rise);
    strip.SetAnchoredPosition({strip.anchoredPosition().x, -Theme::ToastTop - bestDrop});
    coveredWhenPlaced = fewest;
}

bool UIToast::CoversMore() const {
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    return canvas && Obstacles{*canvas}.CoveredBy(StripAtRest()) > coveredWhenPlaced;
}

Rect UIToast::StripAtRest() const {
    return Moved(backGround->rectTransform().canvasBounds(), -rectTransform().canvasPosition());
}

}  // namespace nm
