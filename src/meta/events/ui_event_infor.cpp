/*
 * Builds the event poster beside an empty scroll list, which UIEvent fills with steps. The base
 * class writes the name and countdown into the inherited text fields that AddPoster sets. OnEnable
 * adds the totals and the grand prize. A change of status passes through OnUpdateEventTimer, which
 * switches the status-bound objects before it tells the listeners of onStatusChanged.
 */
#include "meta/events/ui_event_infor.h"

#include "core/data/data_manager.h"
#include "core/ui/car_looks.h"
#include "engine/base/format.h"
#include "meta/common/flourishes.h"

namespace nm {
namespace {

constexpr float PosterWidth = 780;
// Below the ladder, for the screen's buttons.
constexpr float FootHeight = 136;

// A later CAR step overwrites an earlier one, so cars at steps 5 and 10 give the one from step 10.
// Null when no step pays a car.
const CarModel* LastCarOf(const DataManager& data) {
    const CarModel* car = nullptr;
    for (const EventItem& step : data.eventData.listDatas) {
        if (step.eventType == EventRewardType::CAR) car = data.carData.GetCar(step.value);
    }
    return car;
}

}  // namespace

UIEventInfor::UIEventInfor() {
    AddWallpaper(*this);
    const auto area = AddContentArea(*this);
    const auto poster = AddPanel(area, "poster", JackpotLook).Left().Width(PosterWidth);
    AddPoster(poster->gameObject());
    AddTotals(poster->gameObject());
    levelList = AddScrollColumn(area, "levelList").Fill(PosterWidth + Theme::Gap, -10, -10, FootHeight);
}

void UIEventInfor::AddPoster(GameObject& poster) {
    AddShine(AddGroup(poster, "window").Fill(4).Clipped(), "shine").Sized(980).CenterY(10);
    eventName = AddText(poster, "eventName", "", Type::Display).FontSize(76).StretchX(28, 28).Top(20).Height(96);

    // The name above ends at 20 + 96 = 116, so the clock at 122 clears it by 6.
    const auto clock = AddPanel(poster, "clock", Looks::Rounded(Looks::Well)).Sized(480, 68).Top(122).AsRow(14);
    AddImage(clock, "icon", Sprite::Svg("stopwatch")).Sized(48);
    timeString = AddCaption(clock, "timeString", "");
    eventCountText = AddText(clock, "eventCountText", "", Type::Number).Tinted(Theme::Cyan).Width(210);

    grandPrize = AddImage(poster, "grandPrize").StretchX(-20, -20).Height(460).CenterY(20);
    // The totals panel reaches 24 + 124 = 148 from the bottom, which leaves 16 under this row at
    // 164.
    const auto caption = AddRow(poster, "caption").Height(72).Bottom(164);
    AddTag(caption, "tag", "GRAND PRIZE").FontSize(32).Height(52);
    txtGrandPrize = AddText(caption, "txtGrandPrize", "", Type::Overlay).FontSize(56);
}

void UIEventInfor::AddTotals(GameObject& poster) {
    const auto totals = AddPanel(poster, "totals", Looks::Well).StretchX(24, 24).Bottom(24).Height(124);
    AddCaption(totals, "caption", "TOTAL REWARDS", Type::Small).Top(10);
    const auto row = AddRow(totals, "row", 48).Bottom(14).Height(60);
    const auto add = [&](const char* name, const char* icon) {
        return &AddPriceTag(row, name, Sprite::Svg(icon)).FontSize(44)->text;
    };
    totalGold = add("totalGold", "coin");
    totalDiamond = add("totalDiamond", "gem");
    totalSpin = add("totalSpin", "wheel");
    totalCar = add("totalCar", "car");
}

void UIEventInfor::OnEnable() {
    // Once the data is loaded, the base calls OnUpdateEventTimer with true, so listeners to
    // onStatusChanged can run before the lines below.
    UIEventStatusListener::OnEnable();
    const DataManager& data = TheData();
    totalGold->SetText(data.eventData.totalGold);
    totalDiamond->SetText(data.eventData.totalDiamond);
    totalSpin->SetText(data.eventData.totalSpin);
    totalCar->SetText(data.eventData.totalCar);

    const CarModel* car = LastCarOf(data);
    grandPrize->SetSprite(car ? CarPicture(*car) : Sprite::Svg("mode_event"));
    txtGrandPrize->SetText(car ? ToUpper(car->Name) : "");
}

void UIEventInfor::OnUpdateEventTimer(bool newStatus, TimeSpan timer) {
    UIEventStatusListener::OnUpdateEventTimer(newStatus, timer);
    // Plain ticks stop here with only the countdown redrawn. The rest, which makes UIEvent refill
    // its ladder, is for a new status or an enable.
    if (!newStatus) return;
    const EventStatus status = TheData().currentEventStatus;
    timeString->SetText(status == EventStatus::Coming ? "It's coming!" : "Remaining:");
    for (GameObject* object : customForEvent) object->SetActive(status == EventStatus::Happening);
    onStatusChanged.Emit();
}

}  // namespace nm
