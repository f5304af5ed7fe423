/*
 * Runs a prize popup from its first flip to its closing. SetPrize has to come before the popup is
 * shown, because it leaves the picture face down and the light and amount at scale 0, which is
 * where Present and Reveal start from. ShowStart then launches Run, which waits for the prize's
 * animation, plays the stage out and hides the popup.
 */
#include "meta/rewards/reward_display.h"

#include "core/audio/sound_fx.h"
#include "engine/tween/tweens.h"
#include "flow/ui_manager.h"
#include "meta/common/flourishes.h"

namespace nm {
namespace {

constexpr float ShrinkSeconds = 0.25f;
constexpr float PopSeconds = 0.35f;

}  // namespace

RewardDisplay::RewardDisplay() {
    UseFade();
    timeAnimationOut = 0.05f;
}

void RewardDisplay::SetPrize(const Sprite& picture, const std::string& text, Color light) {
    view.picture->SetSprite(picture);
    view.txtValueReward->SetText(text);
    view.txtValueReward->SetColor(light);
    TintShine(*view.effect, light);
    TurnFaceDown(view.imageReward->transform());
    view.txtValueReward->transform().SetLocalScale(0);
    view.effect->transform().SetLocalScale(0);
}

// What is taller than the room between the texts gets a clear margin.
void RewardDisplay::SetPictureSize(Vec2 size) {
    view.imageReward->SetSizeDelta(size);
    // Only height above 460 makes a margin: 600 gives (600 - 460) / 2 = 70 on each side, while 400
    // gives 0.
    Widget{*view.picture}.Fill(std::max(0.f, (size.y - TallestPicture) / 2));
}

void RewardDisplay::ShowStart() {
    // A Run left over from an earlier showing would otherwise hide this one too soon.
    StopAllSequences();
    StartSequence(Run());
}

Sequence RewardDisplay::Run() {
    co_await AnimReward();
    view.animContent->AnimOut([this] { Hide(UIManager::UpdateMoney); });
}

Sequence RewardDisplay::Present(float seconds) {
    FlipIn(*this, view.imageReward->transform()).OnComplete([this] { Reveal(); });
    // The flip is not awaited, so its time is part of these seconds.
    co_await WaitRealSeconds(seconds);
    Tweens::Scale(*this, view.effect->transform(), 0.f, ShrinkSeconds);
    Tweens::Scale(*this, view.txtValueReward->transform(), 0.f, ShrinkSeconds);
    // All three shrink for the same time, so waiting for one covers them all.
    co_await WaitFor(Tweens::Scale(*this, view.imageReward->transform(), 0.f, ShrinkSeconds));
}

void RewardDisplay::Reveal() {
    UIManager::BoomAnim(view.imageReward);
    SoundFX::superCarSnd();
    Tweens::Scale(*this, view.effect->transform(), 1.f, PopSeconds);
    Tweens::Scale(*this, view.txtValueReward->transform(), 1.f, PopSeconds).SetEase(Ease::OutBack);
}

}  // namespace nm
