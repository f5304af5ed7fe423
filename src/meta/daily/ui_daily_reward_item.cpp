/*
 * Draws one calendar day and switches its look between locked, claimable and claimed. The
 * constructor settles what depends on the reward and on being the last day; Fill then changes only
 * colours and visibility, so it can be called again at any time.
 */
#include "meta/daily/ui_daily_reward_item.h"

#include "core/data/data_manager.h"
#include "core/ui/car_looks.h"
#include "engine/base/format.h"
#include "meta/common/flourishes.h"

namespace nm {

// Keeps a reference to the day's data, which must outlive the cell. Members are initialised in the
// order they are declared, so normalLook has to stay declared before backGround, which is built
// from it.
UIDailyRewardItem::UIDailyRewardItem(const DailyRewardItem& data, bool isLastDay)
    : data(data),
      normalLook(isLastDay ? JackpotLook : Looks::Card),
      backGround(gameObject().AddComponent<Panel>(normalLook)),
      alwaysShines(isLastDay) {
    const bool isCar = data.Type == DailyRewardType::NEWCAR;
    // Stays null for anything but a car, and below decides between the car's picture and name and
    // the reward's sprite and "+amount".
    const CarModel* car = isCar ? TheData().carData.GetCar(data.amount) : nullptr;
    // Enlarges the last day's texts: the value's font goes from 40 to 56.
    const float textScale = isLastDay ? 1.4f : 1;

    const auto window = AddGroup(*this, "window").Fill(4).Clipped();
    shine = AddShine(window, "shine", isLastDay ? Theme::Amber : Colors::White).Sized(isLastDay ? 720 : 380);
    const auto picture = AddImage(*this, "thumbReward", car ? CarPicture(*car) : Sprite::Svg(data.rewardSprite));
    if (car) {
        picture.Fill(6, 30, 6, 40);
    } else {
        picture.Fill(16, 54, 16, 62);
    }
    txtDay = AddText(*this, "txtDay", ToUpper(data.name), Type::Number).FontSize(32 * textScale).Top(10 * textScale);
    const std::string value = car ? ToUpper(car->Name) : "+" + std::to_string(data.amount);
    txtValue = AddText(*this, "txtValue", value, Type::Number).FontSize(40 * textScale).StretchX(12, 12);
    Widget{*txtValue}.Bottom(10 * textScale);
    if (car && isLastDay) AddTag(*this, "tag", "GRAND PRIZE").FontSize(32).Bottom(96);
    claimpedGroup = AddClaimedMark(*this, "claimpedGroup");
    halo = AddHalo(*this, "halo");
}

void UIDailyRewardItem::Fill(ClaimType claimType) {
    const bool isToday = claimType == ClaimType::CANCLAIM;
    backGround.style = isToday ? Looks::Amber : normalLook;
    for (Text* text : {txtDay, txtValue}) text->SetColor(isToday ? Theme::PanelBottom : Colors::White);
    // The last day shines while it is still locked too, and stops once it is claimed.
    shine->SetActive(isToday || (alwaysShines && claimType == ClaimType::LOCK));
    halo->SetActive(isToday);
    claimpedGroup->SetActive(claimType == ClaimType::CLAIMED);
}

void UIDailyRewardItem::ClaimReward() {
    // Switches the claimed mark on before it is stamped.
    Fill(ClaimType::CLAIMED);
    claimpedGroup->StampIn();
}

}  // namespace nm
