#include "core/ui/ui_toast.h"

#include "core/audio/sound_manager.h"
#include "core/ui/kit/elements.h"
#include "core/ui/screen_stack.h"
#include "engine/platform/device.h"

namespace nm {
namespace {

constexpr Color ColorPositive = Color::Hex(0x1F8FE8);
constexpr Color ColorNegative = Theme::Red;
constexpr float VibrationSeconds = 0.2f;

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
    iconImage = AddImage(strip, "icon", Sprite::Icon("information")).Sized(52);
    messageText = AddText(strip, "message", "", Type::Label).FontSize(40);
}

UIToast* UIToast::Instance() {
    return ScreenStack::GetUI<UIToast>();
}

void UIToast::Toast(const std::string& message, bool positive, ToastType type, bool disableTouch, bool autoHide,
                    float durationAutoHide, const Sprite& icon) {
    UIToast* toast = Instance();
    if (!toast) return;
    toast->pendingHide.Stop();
    if (icon) toast->iconImage->SetSprite(icon);
    toast->messageText->SetText(message);
    toast->touchBlocker->SetActive(disableTouch);
    toast->backGround->SetColor(positive ? ColorPositive : ColorNegative);
    toast->Show(nullptr, [type] { GiveFeedback(type); });

    // The manager runs the wait, which must outlast the strip's being switched off.
    if (autoHide) toast->pendingHide = ScreenStack::Instance()->After(durationAutoHide, [toast] { toast->Hide(); });
}

}  // namespace nm
