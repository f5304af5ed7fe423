/*
 * Passes a button's clicks to the LoadingInter gate, or straight to OnInterSuccess when there is
 * no gate.
 */
#include "services/ads/button_inter.h"

#include "engine/ui/button.h"
#include "services/ads/loading_inter.h"

namespace nm {

ButtonInter::ButtonInter(bool startLevel) : startLevel(startLevel), button(gameObject().GetOrAddComponent<Button>()) {}

void ButtonInter::OnEnable() {
    button.onClick.Connect(*this, &ButtonInter::ShowInter);
}

void ButtonInter::OnDisable() {
    button.onClick.Disconnect(*this);
}

void ButtonInter::ShowInter() {
    LoadingInter* gate = LoadingInter::Instance();
    if (!gate) return OnInterSuccess.Emit();
    // The action may run well after the click, so it holds a Ref and emits nothing if the button
    // is gone by then.
    const auto raise = [self = Ref<ButtonInter>{this}] {
        if (self) self->OnInterSuccess.Emit();
    };
    gate->ShowInter(name(), raise, startLevel);
}

}  // namespace nm
