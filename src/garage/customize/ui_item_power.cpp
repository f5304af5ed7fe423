/*
 * Fills a strip with a bonus's icon and text; it starts hidden, SetStats shows it, and disabling
 * the badge hides it again, so SetStats is needed after every enabling.
 */
#include "garage/customize/ui_item_power.h"

#include <fmt/core.h>

#include "core/data/car_statistics.h"
#include "core/data/catalogues/part_data.h"
#include "core/data/enum_names.h"
#include "core/ui/kit/elements.h"
#include "engine/base/format.h"

namespace nm {

UIItemPower::UIItemPower() {
    const auto strip = AddPanel(*this, "infor", Looks::Inset).Hidden();
    infor = strip;
    icon = AddImage(strip, "icon").Left(8).Sized(28);
    valueText = AddText(strip, "valueText", "", Type::Small).StretchX(40, 8);
}

void UIItemPower::SetStats(const ItemDataBase& item) {
    ShowLastInfor(true);
    const std::string percent = ToText(item.extraPower);
    valueText->SetText(ToUpper(fmt::format("{} <color=#33FF33>+{}%</color>", NameOf(item.powerType), percent)));
    const size_t statistic = StatisticIndex(item.powerType);
    // A power type without a statistic leaves the icon as it was, while the text is still set.
    if (statistic < CarStatistics.size()) icon->SetSprite(Sprite::Svg(CarStatistics[statistic].icon));
}

}  // namespace nm
