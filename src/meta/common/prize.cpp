/*
 * Gives each currency its icons and colour, tells the player about a prize, and hands over cars.
 * Announce only displays: callers credit a currency prize themselves with Pay, while PayCar does
 * the whole job for a car.
 */
#include "meta/common/prize.h"

#include <fmt/core.h>

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/ui/kit/theme.h"
#include "core/ui/ui_toast.h"
#include "flow/route_controller.h"
#include "flow/steps/after_race_checks.h"
#include "flow/ui_manager.h"
#include "garage/showroom/garage_controler.h"

namespace nm {
namespace {

struct CurrencyLook {
    const char* icon;
    const char* heap;
    Color color;
};

const CurrencyLook& LookOf(Currency currency) {
    // Indexed by the enum's numeric value, so the rows must stay in the order of Currency, and a
    // new currency needs a row here.
    static constexpr CurrencyLook ByCurrency[]{
        {"coin", "coin_pile", Theme::Amber},
        {"gem", "gem_pile", Theme::Cyan},
        {"nitro", "nitro_pack", Color::Hex(0x8FC4FF)},
        {"wheel", "wheel", Color::Hex(0xC77DFF)},
    };
    return ByCurrency[static_cast<size_t>(currency)];
}

}  // namespace

Sprite IconOf(Currency currency) {
    return Sprite::Svg(LookOf(currency).icon);
}

Sprite HeapOf(Currency currency) {
    return Sprite::Svg(LookOf(currency).heap);
}

Color ColorOf(Currency currency) {
    return LookOf(currency).color;
}

void Announce(const Prize& prize) {
    switch (prize.currency) {
        case Currency::Gold: return UIManager::ShowReward(prize.amount);
        case Currency::Diamond: return UIManager::ShowReward(0, prize.amount);
        case Currency::Nitro: return UIManager::ShowReward(0, 0, prize.amount);
        case Currency::Spin: return UIToast::Toast(fmt::format("Get free {} spins!", prize.amount));
    }
}

void PayCar(CarModel& car) {
    GarageControler::OnUnlockCar();
    SoundFX::upgradeAndBuySnd();
    // The exchange marks the car as unlocked and returns the old value. A car that was already
    // owned therefore gets the celebration and the save, but is neither reported as bought nor
    // selected.
    if (!std::exchange(car.Unlock, true)) {
        TheRoute().checks().OnBuyCar(car);
        GarageControler::OnSelectCar(&car);
    }
    TheData().Save();
}

}  // namespace nm
