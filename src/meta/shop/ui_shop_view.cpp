#include "meta/common/flourishes.h"
#include "meta/shop/ui_select_shop.h"
#include "meta/shop/ui_shop.h"

namespace nm {
namespace {

struct Group {
    const char* name;
    const char* label;
    const char* icon;
    std::vector<ShopCurrencyItemEvent> packs;
};

std::vector<Group> GroupsByShopType() {
    using enum ShopCurrencyItemEvent;
    return {
        {"Gold", "GOLD", "coin", {ot58x_ad_reward_gold}},
        {"Diamond", "DIAMOND", "gem", {ot58x_ad_reward_diamond}},
        // The nitro card is the farthest from the wide one of the Nitro group, so that the two are never seen together.
        {"Offer", "OFFER", "gift_box", {ot58x_ad_reward_nitro, ot58x_ad_reward_gold, ot58x_ad_reward_diamond}},
        {"Nitro", "NITRO", "nitro", {ot58x_ad_reward_nitro}},
    };
}

}  // namespace

UIShop::View::View(GameObject& root) {
    contentAnim = AddPage(root, "contentAnim");
    // Below the toasts' strip, in the middle of what is left, however tall the screen.
    const auto below = AddGroup(contentAnim, "belowToasts").Fill(0, Theme::BelowToasts, 0, 0);
    const auto page = AddColumn(below, "page", 28).StretchX(-Theme::Margin, -Theme::Margin).Height(748);
    const auto tabs = AddRow(page, "tabs", 20).Height(92);
    scrollRect = AddScrollRow(page, "scrollRect", 32);

    for (const Group& group : GroupsByShopType()) {
        const auto tab = AddTab(tabs, std::string{"tab"} + group.name, group.label, Sprite::Svg(group.icon));
        listButtonShop.push_back(tab.FontSize(40).Sized(320, 92));

        const auto cards = AddRow(scrollRect, std::string{"group"} + group.name).FitWidth();
        listContentShop.push_back(cards);
        const auto form = group.packs.size() == 1 ? UISelectShop::Form::Wide : UISelectShop::Form::Narrow;
        for (const ShopCurrencyItemEvent pack : group.packs) {
            listItemShop.push_back(AddWidget<UISelectShop>(cards, "card", pack, form));
        }
    }
}

}  // namespace nm
