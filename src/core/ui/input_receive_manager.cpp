/*
 * Looks at the first touch in the frame it begins, notes whether it hit the interface, and clicks
 * if so. During races it returns early, so the noted answer stays that of the last touch before.
 */
#include "core/ui/input_receive_manager.h"

#include "core/audio/sound_fx.h"
#include "core/ui/helpers.h"
#include "core/ui/screen_stack.h"
#include "engine/base/time.h"
#include "engine/platform/input.h"

namespace nm {
namespace {

constexpr float ClickTimeWithoutClip = 0.5f;

}  // namespace

void InputReceiveManager::Update() {
    if (Input::touches().empty() || Input::touches()[0].phase != Touch::Phase::Began || ScreenStack::isRace()) return;
    isOverUI_ = Helpers::isOverUI();
    if (isOverUI_) Click();
}

// On unscaled time, or the pause screen would click only once.
void InputReceiveManager::Click() {
    if (Time::unscaledNow() < quietUntil) return;
    SoundFX::ClickSnd();
    const AudioClipPtr clip = SoundFX::ClickSnd.clip();
    // Stays quiet for the clip's length, or for half a second without a clip.
    quietUntil = Time::unscaledNow() + (clip ? clip->length() : ClickTimeWithoutClip);
}

}  // namespace nm
