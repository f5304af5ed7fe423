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
        {"Offer", "OFFER", "gift_box", {ot58x_ad_reward_gold, ot58x_ad_reward_diamond, ot58x_ad_reward_nitro}},
        {"Nitro", "NITRO", "nitro", {ot58x_ad_reward_nitro}},
    };
}

}  // namespace

UIShop::View::View(GameObject& root) {
    contentAnim = AddPage(root, "contentAnim");
    const auto page = AddColumn(contentAnim, "page", 28).StretchX(-Theme::Margin, -Theme::Margin).Height(780);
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
