/*
 * Runs the debug panel: counts the taps that open and close it, and answers its buttons and
 * slider. The static setters do nothing without an instance, and the cheats that change player
 * data do nothing until that data is loaded.
 */
#include "tools/debug/debug_manager.h"

#include "core/data/data_manager.h"
#include "core/data/prize.h"
#include "core/ui/kit/buttons.h"
#include "core/ui/ui_toast.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/slider.h"
#include "garage/showroom/garage_controler.h"

namespace nm {
namespace {

constexpr int GiftGold = 100'000;
constexpr int GiftDiamonds = 10'000;
constexpr float LeastSteering = 0.1f;
constexpr float MostSteering = 3;

DataManager* LoadedData() {
    // A manager that exists may still be loading, so both conditions are tested.
    DataManager* data = DataManager::Instance();
    return data && data->dataLoaded ? data : nullptr;
}

}  // namespace

DebugManager::DebugManager() {
    view.unlockAll->onClick.Connect(*this, &DebugManager::UnlockAll);
    view.addGold->onClick.Connect(*this, &DebugManager::OnAddGold);
    view.autoPilot->onClick.Connect(*this, &DebugManager::OnAutoPilotClick);
    view.steerAmountSlider->SetRange(LeastSteering, MostSteering);
    view.steerAmountSlider->onValueChanged.Connect(*this, &DebugManager::ChangeSteerAmount);
    // Gives the slider and its label the same starting value, once the range is set.
    ChangeSteerAmount(1);
}

void DebugManager::SetIsOn(bool value) {
    DebugManager* self = Instance();
    // exchange stores the new value and returns the old one, so a call that changes nothing stops
    // here without a log line or a toast.
    if (!self || std::exchange(self->isOn, value) == value) return;
    Log::Info("Debug Modse is {}", value ? "True" : "False");
    if (value) UIToast::Toast("Debug mode is ON");
    self->view.homeUI->SetActive(value);
    self->view.ingameUI->SetActive(value);
}

void DebugManager::SetCount(int value) {
    if (!Instance()) return;
    // With TapsToOpen at 7, a value of 6 is just stored, 7 is stored and opens the panel, and 8
    // puts the count back to 0 and closes it.
    Instance()->count = value > TapsToOpen ? 0 : value;
    if (value >= TapsToOpen) SetIsOn(value == TapsToOpen);
}

void DebugManager::UnlockAll() {
    DataManager* data = LoadedData();
    if (!data) return;
    data->UnlockAll();
    GarageControler::OnSelectCar(&data->CurrentCar());
}

void DebugManager::OnAddGold() {
    if (!LoadedData()) return;
    Pay({Currency::Gold, GiftGold});
    Pay({Currency::Diamond, GiftDiamonds});
    // Sent after both payments, so one refresh shows them together.
    onMoneyAdded.Emit();
}

void DebugManager::OnAutoPilotClick() {
    isAutoPilot = !isAutoPilot;
    view.autoPilot->SetKind(isAutoPilot ? ButtonKind::Selected : ButtonKind::Normal);
}

void DebugManager::ChangeSteerAmount(float value) {
    // The slider's change signal leads to this method, so setting the value must not raise it
    // again.
    view.steerAmountSlider->SetValueWithoutNotify(value);
    view.steeringText->SetText(FormatNumber(value, "0.##"));
}

}  // namespace nm
