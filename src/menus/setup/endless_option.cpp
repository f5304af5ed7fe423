/*
 * Shows one Endless choice with its bonus and passes a tap on only if the player's level allows
 * it. The level is compared at each call, so levelUnlock may change later, provided UnlockStatus
 * runs afterwards to redraw the lock.
 */
#include "menus/setup/endless_option.h"

#include "core/ui/kit/displays.h"
#include "core/ui/ui_toast.h"
#include "engine/base/format.h"
#include "menus/common/managers.h"
#include "menus/rules/mode_unlocks.h"
#include "menus/setup/setup_panel.h"

namespace nm {

EndlessOption::EndlessOption(std::string_view name, Sprite icon, int levelUnlock, float valueBonusIncome)
    : levelUnlock(levelUnlock), valueBonusIncome(valueBonusIncome) {
    AddScrim(content(), 100);
    AddPriceTag(content(), "name", std::move(icon), std::string{name}).At(Anchor::BottomLeft, 16, 12);
    // A choice without a bonus gets no tag, rather than one reading +0%.
    if (valueBonusIncome == 0) return;
    AddTag(content(), "BonusIncome", "+" + ToText(valueBonusIncome) + "%").At(Anchor::TopRight, 12, 12);
}

bool EndlessOption::isUnlock() const {
    return HasReachedLevel(ThePlayer(), levelUnlock);
}

void EndlessOption::UnlockStatus() {
    SetLocked(!isUnlock(), "Unlock: LV " + std::to_string(levelUnlock));
}

void EndlessOption::OnClick() {
    if (isUnlock()) return onChosen.Emit();
    UIToast::Toast(ReachLevelText(levelUnlock), false, ToastType::Error);
}

}  // namespace nm
