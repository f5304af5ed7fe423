/*
 * Presents a gift in one popup that serves both free gifts and offers paid for with an ad. Each
 * Show method sets the texts through PresentGift or PresentOffer, picks one picture holder and
 * ends in Open, which stores the two actions and shows the popup. The button then either grants at
 * once or plays an ad first, and both ways meet in OnReward. Taking and closing both end in Leave,
 * which drops the actions and hides the ad rectangle.
 */
#include "meta/rewards/pop_gift.h"

#include <fmt/core.h>

#include "core/data/data_manager.h"
#include "core/ui/car_looks.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "engine/base/dispatch.h"
#include "engine/base/format.h"
#include "flow/ui_manager.h"
#include "services/ads/ads_controller.h"

namespace nm {

PopGift::PopGift() {
    fadesHome = false;
    UseFrame(*view.frame);
    view.BtnClaim->onClick.Connect(*this, &PopGift::OnMainAction);
}

PopGift* PopGift::Instance() {
    return UIManager::GetUI<PopGift>();
}

void PopGift::ShowCarGift(const CarModel& carModel, Action main, Action cancel) {
    PresentGift("New car unlocked!", "GET NEW CAR", "Congratulation, You get a new vehicle!");
    view.ShowPicture(*view.rewardCar, CarPicture(carModel));
    Open(std::move(main), std::move(cancel));
}

// A part without a power gets the general sentence. Otherwise the description is the power and its
// size, so an extraPower of 5 ends in \"+5%\".
void PopGift::ShowItemGift(const PartLook& itemModel, Action main, Action cancel) {
    const ItemDataBase& part = itemModel.part;
    const std::string kind = ToUpper(itemModel.kind);
    const std::string description =
        part.powerType == ExtraPowerType::None
            ? fmt::format("Congratulation, You get a new {}!", kind)
            : fmt::format("{} +{}%", ToUpper(NameOf(part.powerType)), ToText(part.extraPower));
    PresentGift(fmt::format("New {} unlocked!", kind), "GET NEW " + kind, description);
    view.ShowPicture(*view.rewardCar, itemModel.picture);
    Open(std::move(main), std::move(cancel));
}

void PopGift::ShowNitroGift(Action main, Action cancel) {
    PresentGift("GET FREE 3 NITRO!", "GET NITRO", "Nitro make your car more powerfull!");
    view.ShowPicture(*view.rewardNitro, Sprite::Svg("nitro_pack"));
    Open(std::move(main), std::move(cancel));
}

void PopGift::ShowItemReward(const PartLook& itemModel, Action main, Action cancel) {
    PresentOffer("GET " + ToUpper(itemModel.kind));
    view.ShowPicture(*view.rewardCar, itemModel.picture);
    Open(std::move(main), std::move(cancel));
}

void PopGift::ShowUpgradeItemReward(const UpgradeItem& item, const Sprite& upgradeIcon, Action main, Action cancel) {
    // Only this internal name is replaced: \"max_speed\" becomes the title \"SPEED\", and other
    // names are just put in capitals.
    PresentOffer(ToUpper(item.Name == "max_speed" ? "speed" : item.Name));
    view.ShowPicture(*view.rewardUpgrade, upgradeIcon);
    Open(std::move(main), std::move(cancel));
}

// Must run before Open, which chooses the look of the button by useAdReward. PresentOffer sets the
// same flag the other way, so nothing carries over from the previous gift.
void PopGift::PresentGift(const std::string& toast, const std::string& title, const std::string& description) {
    UIToast::Toast(toast);
    useAdReward = false;
    view.frame->title->SetText(title);
    view.description->SetText(description);
}

void PopGift::PresentOffer(const std::string& title) {
    UIToast::Toast("NOT ENOUGH GOLD!", false, ToastType::Error);
    useAdReward = true;
    view.frame->title->SetText(title);
    view.description->SetText("Not enough currency, Do you want to get it free?");
}

void PopGift::Open(Action main, Action cancel) {
    // On its way out it ignores the show, which must leave neither actions nor an ad behind.
    if (closing()) return;
    // Both are overwritten even when empty, so a gift without a cancel action cannot run the one
    // of an earlier gift.
    onMain = std::move(main);
    onCancel = std::move(cancel);
    view.BtnClaim->SetKind(useAdReward ? ButtonKind::Ad : ButtonKind::Primary);
    view.BtnClaim->SetIcon(useAdReward ? Sprite::Icon("play-circle") : Sprite{});
    view.BtnClaim->SetText(useAdReward ? "GET IT FREE" : "CLAIM");
    Show();
    // There may be no ads controller, so the pointer is tested here and again in Leave.
    if (AdsController* ads = AdsController::Instance()) ads->ShowMrec(MrecName::Mrec_Default, true);
}

// A free gift calls OnReward itself with the purpose that an ad would report, so granting has a
// single path.
void PopGift::OnMainAction() {
    if (useAdReward) {
        ShowRewardAd(ADTYPE::GiftReward);
    } else {
        OnReward(ADTYPE::GiftReward);
    }
}

void PopGift::OnReward(ADTYPE purpose) {
    if (purpose != ADTYPE::GiftReward) return;
    if (onMain) {
        // The action is copied into the posted call because Leave clears onMain before that call
        // runs. Saving comes after main() so that the save includes what it changed.
        Dispatch::Post(*this, [main = onMain] {
            main();
            TheData().Save();
        });
    }
    Leave();
}

// Closing without taking is the one path that runs onCancel; OnReward goes straight to Leave.
void PopGift::OnClose() {
    if (onCancel) Dispatch::Post(*this, onCancel);
    Leave();
}

void PopGift::Leave() {
    // Clearing both means that a second click or a late ad reward finds no action to post.
    onMain = onCancel = nullptr;
    if (AdsController* ads = AdsController::Instance()) ads->HideMrec(MrecName::Mrec_Default);
    Close();
}

}  // namespace nm
