#include "meta/common/prize.h"

#include <fmt/core.h>

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/data/saturating.h"
#include "core/ui/kit/theme.h"
#include "core/ui/ui_toast.h"
#include "flow/route_controller.h"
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
    static constexpr CurrencyLook ByCurrency[]{
        {"coin", "coin_pile", Theme::Amber},
        {"gem", "gem_pile", Theme::Cyan},
        {"nitro", "nitro_pack", Color::Hex(0x8FC4FF)},
        {"wheel", "wheel", Color::Hex(0xC77DFF)},
    };
    return ByCurrency[static_cast<size_t>(currency)];
}

}  // namespace

// These four count gold, diamonds and nitro from 0, as Currency does.
Currency CurrencyOf(DailyRewardType type) {
    return static_cast<Currency>(type);
}

Currency CurrencyOf(GachaType type) {
    return static_cast<Currency>(type);
}

Currency CurrencyOf(ShopCurrencyItemEvent type) {
    return static_cast<Currency>(type);
}

Currency CurrencyOf(TypeFreeGift type) {
    return static_cast<Currency>(type);
}

Currency CurrencyOf(DAILYQUESTREWARD_TYPE type) {
    switch (type) {
        case DAILYQUESTREWARD_TYPE::GEM: return Currency::Diamond;
        case DAILYQUESTREWARD_TYPE::NITRO: return Currency::Nitro;
        case DAILYQUESTREWARD_TYPE::SPIN: return Currency::Spin;
        default: return Currency::Gold;
    }
}

Currency CurrencyOf(EventRewardType type) {
    switch (type) {
        case EventRewardType::DIMOND: return Currency::Diamond;
        case EventRewardType::SPIN: return Currency::Spin;
        default: return Currency::Gold;
    }
}

Sprite IconOf(Currency currency) {
    return Sprite::Svg(LookOf(currency).icon);
}

Sprite HeapOf(Currency currency) {
    return Sprite::Svg(LookOf(currency).heap);
}

Color ColorOf(Currency currency) {
    return LookOf(currency).color;
}

void Pay(const Prize& prize) {
    DataManager& data = TheData();
    switch (prize.currency) {
        case Currency::Gold: return data.OnGoldChange(prize.amount);
        case Currency::Diamond: return data.OnDiamondChange(prize.amount);
        case Currency::Nitro: data.AddNitro(prize.amount); break;
        case Currency::Spin: AddSaturating(data.player.freeSpin, prize.amount); break;
    }
    data.Save();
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
    SoundFX::upgrageAndBuySnd();
    if (!std::exchange(car.Unlock, true)) {
        TheRoute().OnBuyCar(car);
        GarageControler::OnSelectCar(&car);
    }
    TheData().Save();
}

}  // namespace nm
