/*
 * Registers the fifteen screens of this room with the UIManager, each by its type and the layer it
 * belongs to. The four that go to UiLayer::Screens are the daily quest, the two event screens and
 * the shop, and the others go to UiLayer::Popups. Nothing is shown here. Code elsewhere reaches a
 * screen by its type, as PopGift::Instance does through UIManager::GetUI.
 */
#include "meta/meta_screens.h"

#include "flow/ui_manager.h"
#include "meta/daily/pop_daily_quest.h"
#include "meta/daily/pop_daily_reward.h"
#include "meta/daily/pop_free_gift.h"
#include "meta/events/ui_event.h"
#include "meta/events/ui_event_result.h"
#include "meta/notices/pop_no_internet.h"
#include "meta/notices/pop_rate_app.h"
#include "meta/rewards/pop_gift.h"
#include "meta/rewards/pop_level_up.h"
#include "meta/rewards/pop_rent_car.h"
#include "meta/rewards/pop_reward.h"
#include "meta/rewards/pop_unlock.h"
#include "meta/shop/ui_shop.h"
#include "meta/wheel/pop_reward_spin.h"
#include "meta/wheel/pop_spin.h"

namespace nm {

void AddMetaScreens(UIManager& ui, TutorialManager& tutorials) {
    // The layer does not follow from the name: this type starts with Pop and still goes to
    // Screens.
    ui.AddScreen<PopDailyQuest>(UiLayer::Screens);
    ui.AddScreen<PopDailyReward>(UiLayer::Popups);
    ui.AddScreen<PopFreeGift>(UiLayer::Popups);
    ui.AddScreen<UIEvent>(UiLayer::Screens);
    ui.AddScreen<UIEventResult>(UiLayer::Screens);
    ui.AddScreen<PopNoInternet>(UiLayer::Popups);
    ui.AddScreen<PopRateApp>(UiLayer::Popups);
    ui.AddScreen<PopRentCar>(UiLayer::Popups);
    ui.AddScreen<PopGift>(UiLayer::Popups);
    ui.AddScreen<PopLevelUp>(UiLayer::Popups);
    ui.AddScreen<PopUnlock>(UiLayer::Popups);
    ui.AddScreen<PopReward>(UiLayer::Popups);
    ui.AddScreen<UIShop>(UiLayer::Screens);
    ui.AddScreen<PopRewardSpin>(UiLayer::Popups);
    // The wheel is the one screen here that takes an extra argument.
    ui.AddScreen<PopSpin>(UiLayer::Popups, tutorials);
}

}  // namespace nm
