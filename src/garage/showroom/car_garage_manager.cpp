/*
 * Fits a built car with its rims, tyres, spoiler, plate, paint and police lights. The constructor
 * turns the car's mounting points into slots, each of which swaps its old part for a new one.
 * LoadCarDataItems looks up the ids held in the car model and passes the records to the same
 * methods that serve for trying parts on. The police lights run apart from this, as a sequence
 * that `isBlinking` lets OnEnable start again.
 */
#include "garage/showroom/car_garage_manager.h"

#include "art/cars/car_parts.h"
#include "art/cars/plate_number.h"
#include "core/data/catalogues/find_by.h"
#include "core/data/data_manager.h"

namespace nm {
namespace {

constexpr float PoliceBlinkTime = 0.15f;  // seconds

template <class Part>
const Part* WithId(const std::vector<Part>& catalogue, int id) {
    return FindBy(catalogue, &Part::ID, id);
}

}  // namespace

CarGarageManager::CarGarageManager(const CarVisual& visual)
    : visual(visual), shadowFake(*visual.shadow), plateParent(visual.plateSlot->AddComponent<CargarageItem>()) {
    if (visual.spoilerSlot) bodyKitParent = &visual.spoilerSlot->AddComponent<CargarageItem>();
    // A hovering car gets no rim or tyre slots, so OnRimChange and OnWheelChange later loop over
    // empty lists and do nothing.
    if (visual.hovers) return;
    for (const WheelVisual& wheel : visual.wheels) {
        ListRim.push_back(&wheel.rimSlot->AddComponent<CargarageItem>());
        listWheels.push_back(&wheel.tyreSlot->AddComponent<CargarageItem>());
    }
}

void CarGarageManager::LoadCarDataItems(const CarModel* carModel, bool isRace) {
    if (!carModel) return;
    const DataManager& data = TheData();
    const SpoilerModel* spoiler = WithId(data.spoilerData.listSpoilers, carModel->CurrentSpoilerIndex);
    // A missing record is not passed on here, because null would hide the slot and bring back the
    // factory spoiler.
    if (carModel->canUseSpoiler && spoiler) OnBodyKitChanged(spoiler);
    if (carModel->canUseColor) OnColorChanged(WithId(data.colorData.listColor, carModel->CurrentColorIndex), isRace);
    OnSizeChange(*carModel);
    OnPlateChange(WithId(data.plateData.listPlates, carModel->CurrentPlateIndex));
    OnNumberChange(data.player.plateNumberString);
    if (carModel->police) {
        StartLightPolice();
    } else {
        StopLightPolice();
    }
}

void CarGarageManager::OnColorChanged(const ColorModel* color, bool isRace) {
    if (!color) return;
    // Made afresh from the record each time, so the halving below does not add up: a metal of 0.8
    // becomes 0.4 however often the car is dressed.
    Material paint = CarParts::Paint(color->color, color->finish);
    // Under an open sky, a full metallic sheen would wash the colour out.
    if (isRace) paint.metal /= 2;
    PaintCar(visual, paint);
}

void CarGarageManager::OnSizeChange(const CarModel& carModel) {
    // This one flag governs the rims as well as the tyres.
    if (!carModel.canUseTire) return;
    const DataManager& data = TheData();
    OnWheelChange(carModel.SizeOfRim, WithId(data.tireData.listTires, carModel.CurrentTireIndex));
    OnRimChange(carModel.SizeOfRim, WithId(data.rimData.listRims, carModel.CurrentRimIndex));
}

void CarGarageManager::OnBodyKitChanged(const SpoilerModel* spoiler) {
    if (!bodyKitParent) return;
    // The slot and the factory spoiler take turns: one is hidden when the other shows. With null
    // the old part stays in the hidden slot until another spoiler replaces it.
    bodyKitParent->SetActive(spoiler != nullptr);
    if (visual.factorySpoiler) visual.factorySpoiler->SetActive(!spoiler);
    if (!spoiler) return;
    bodyKitParent->OnItemChanged(
        [&](GameObject& slot) -> GameObject& { return CarParts::AddSpoiler(slot, spoiler->model); });
    // Paints the car again in the material that the body wears now, so that the spoiler just added
    // matches it.
    PaintCar(visual, visual.bodyRenderer->material);
}

void CarGarageManager::OnRimChange(SizeRim size, const RimModel* rim) {
    if (!rim) return;
    // A record marked Factory has no model of its own and stands for the rim this car was built
    // with. The tyres below follow the same rule.
    const std::string& model = rim->model == CarParts::Factory ? visual.factoryRim : rim->model;
    for (CargarageItem* item : ListRim) {
        item->OnItemChanged([&](GameObject& slot) -> GameObject& {
            return CarParts::AddRim(slot, model, static_cast<int>(size), visual.form);
        });
    }
}

void CarGarageManager::OnWheelChange(SizeRim size, const TireModel* tire) {
    if (!tire) return;
    const std::string& model = tire->model == CarParts::Factory ? visual.factoryTyre : tire->model;
    for (CargarageItem* item : listWheels) {
        item->OnItemChanged([&](GameObject& slot) -> GameObject& {
            return CarParts::AddTyre(slot, model, static_cast<int>(size), visual.form);
        });
    }
}

void CarGarageManager::OnPlateChange(const PlateModel* plate) {
    if (!plate) return;
    plateParent.OnItemChanged([&](GameObject& slot) -> GameObject& { return CarParts::AddPlate(slot, plate->model); });
    // The number is drawn fully opaque, whatever alpha the record's colour has.
    visual.plateNumber->SetColor(plate->colorOfNumber.WithAlpha(1));
}

void CarGarageManager::OnNumberChange(const std::string& number) {
    // An empty number keeps the text that the plate already shows.
    if (!number.empty()) visual.plateNumber->SetText(number);
}

void CarGarageManager::StartLightPolice() {
    if (!visual.blueBeacon || !visual.redBeacon) return;
    // Set before the sequence starts, so that OnEnable can start it later if the car is still
    // switched off now.
    isBlinking = true;
    // Two sequences at once would switch the same beacons against each other.
    coroutineLightPolice.Stop();
    coroutineLightPolice = StartSequence(BlinkPoliceLights());
}

void CarGarageManager::StopLightPolice() {
    // Cleared as well, or OnEnable would set the lights blinking again.
    isBlinking = false;
    coroutineLightPolice.Stop();
}

// A car may be dressed before it is switched on, when no sequence can start.
void CarGarageManager::OnEnable() {
    if (isBlinking) StartLightPolice();
}

Sequence CarGarageManager::BlinkPoliceLights() {
    // Has no end of its own and runs until it is stopped. Red shows for 0.15 s, then blue for 0.15
    // s, a cycle of 0.3 s.
    for (bool showsRed = true;; showsRed = !showsRed) {
        visual.redBeacon->SetActive(showsRed);
        visual.blueBeacon->SetActive(!showsRed);
        co_await WaitSeconds(PoliceBlinkTime);
    }
}

}  // namespace nm
