/*
 * Runs the gift box from the stored percent to its closing. OnShowGiftBox works out the old and
 * the new percent, then FillUp, ShakeOpen and ShowPrize follow one another through tween
 * callbacks; a gauge that is not full goes from FillUp straight to closing. Claiming and refusing
 * both empty the gauge first. All these ways end in OnHide, the one place that stores the new
 * percent.
 */
#include "menus/result/ui_gift_box.h"

#include <fmt/format.h>

#include "core/audio/sound_fx.h"
#include "core/ui/kit/kit.h"
#include "core/ui/pictures.h"
#include "core/ui/text_extension.h"
#include "core/ui/ui_toast.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tweens.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"

namespace nm {
namespace {

constexpr const char* ProcessKey = "gift_box_process";
constexpr float FillSeconds = 0.5f;
constexpr float AutoHideSeconds = 1.5f;
constexpr float ShakeSeconds = 1.5f;
constexpr int ShakeSwings = 10;
constexpr float OpenVibration = 0.2f;

// Part IDs count from 1 and the catalogue lists from 0, so part 3 is read at index 2. Nitro has no
// catalogue entry and falls to the default picture.
Sprite PictureOfGift(const Gift& gift) {
    const DataManager& data = TheData();
    switch (gift.type) {
        case GiftBoxType::Tire: return PictureOf(data.tireData.listTires.at(gift.partID - 1));
        case GiftBoxType::Rim: return PictureOf(data.rimData.listRims.at(gift.partID - 1));
        case GiftBoxType::Plate: return PictureOf(data.plateData.listPlates.at(gift.partID - 1));
        case GiftBoxType::Spoiler: return PictureOf(data.spoilerData.listSpoilers.at(gift.partID - 1));
        default: return Sprite::Svg("nitro_pack");
    }
}

}  // namespace

UIGiftBox::UIGiftBox() {
    easeIn = Ease::OutBack;
    timeIn = 0.35f;
    view.claimBtn->onClick.Connect(*this, &UIGiftBox::OnClaimClick);
    view.nothanksBtn->onClick.Connect(*this, &UIGiftBox::OnNoThankClick);
}

void UIGiftBox::OnEnable() {
    UIAnimBase::OnEnable();
    TheAds().OnRewardComplete.Connect(*this, &UIGiftBox::OnReward);
}

void UIGiftBox::OnDisable() {
    // The controller may be gone by the time the box is disabled, so it is asked for as a pointer
    // here, unlike in OnEnable.
    if (AdsController* ads = AdsController::Instance()) ads->OnRewardComplete.Disconnect(*this);
    // A pending auto-hide or shake must not call back into a box that is already disabled.
    Tweens::KillOwnedBy(*this);
    UIAnimBase::OnDisable();
}

// Both percents must be set before Show, since FillUp reads them. A stored 40 runs to 60 and the
// box closes by itself; a stored 80 runs to 100 and opens.
void UIGiftBox::OnShowGiftBox(Action onHide) {
    onHideComplete = std::move(onHide);
    process = GiftGauge::FromStored(Preferences::GetInt(ProcessKey));
    newProcess = GiftGauge::AfterResult(process);

    view.Reward->SetActive(false);
    view.progress->SetActive(true);
    view.percentage->SetActive(true);
    view.processText->SetText(process);
    SetFill(process);
    Show([this] { FillUp(); });
}

void UIGiftBox::SetFill(float percent) {
    view.boxFill->SetFill(percent / GiftGauge::Full);
    view.bar->SetFill(percent / GiftGauge::Full);
}

void UIGiftBox::FillUp() {
    TextExtension::DONumber(view.processText, process, newProcess, FillSeconds);
    Tweens::Value(*this, process, newProcess, FillSeconds, [this](float percent) {
        SetFill(percent);
    }).OnComplete([this] {
        if (GiftGauge::Opens(newProcess)) return ShakeOpen();
        Tweens::Delay(*this, AutoHideSeconds, [this] { OnHide(); });
    });
}

void UIGiftBox::ShakeOpen() {
    view.percentage->SetActive(false);
    Transform& box = view.processTransform->transform();
    Tweens::PunchScale(*this, box, {0.4f, -0.25f, 0}, ShakeSeconds, ShakeSwings).OnComplete([this] { ShowPrize(); });
}

// The gift is drawn once and kept in the field, so that the claim hands over the very part that
// was pictured.
void UIGiftBox::ShowPrize() {
    gift = DrawGift(TheData().CurrentCar(), Random::game());
    view.giftImage->SetSprite(PictureOfGift(gift));
    const char* article = gift.type == GiftBoxType::Nitro ? "" : "a new ";
    view.textGift->SetText(fmt::format("Congratulation! You get {}{}.", article, NameOf(gift.type)));
    view.progress->SetActive(false);
    view.Reward->SetActive(true);
    view.btnGroupAnim->Show();

    Device::Vibrate(OpenVibration);
    UIManager::BoomAnim(&view.giftImage->rectTransform());
    SoundFX::noticeSnd();
}

void UIGiftBox::OnClaimClick() {
    TheAds().ShowReward(ADTYPE::ClaimGiftBox);
}

// Refusing costs the full gauge too: without the 0, the next result would open the box again.
void UIGiftBox::OnNoThankClick() {
    newProcess = 0;
    OnHide();
}

// Closing ends the subscription, so that a box pays once.
void UIGiftBox::OnReward(ADTYPE reward) {
    // The event reports rewards of other ads as well, and a gift exists only once the prize panel
    // is showing.
    if (reward != ADTYPE::ClaimGiftBox || !view.Reward->activeSelf()) return;
    newProcess = 0;
    ClaimGift();
    OnHide();
}

void UIGiftBox::ClaimGift() {
    SoundFX::upgradeAndBuySnd();
    UIToast::Toast(fmt::format("Claim new {}!", NameOf(gift.type)));
    if (gift.type == GiftBoxType::Nitro) TheData().AddNitro(Gift::NitroAmount);
    // FitGift returns at once for nitro, so this line acts for parts alone.
    FitGift(gift, TheData().CurrentCar(), TheData());
}

// The percent is stored before the callback runs. The callback is taken out of the field first, so
// a second call cannot run it again.
void UIGiftBox::OnHide() {
    Preferences::SetInt(ProcessKey, newProcess);
    Call(std::exchange(onHideComplete, nullptr));
    SetActive(false);
}

}  // namespace nm
