/*
 * Builds an upgrade card and redraws it from an UpgradeItem. The constructor leaves level and
 * bonus blank, so OnUIChange has to run before the card tells the player anything, and again after
 * a change of level or car.
 */
#include "garage/customize/ui_select_upgrade.h"

#include <fmt/core.h>

#include "core/data/car_statistics.h"
#include "core/ui/kit/elements.h"
#include "engine/base/format.h"
#include "garage/widgets/level_pips.h"
#include "garage/widgets/price_plate.h"

namespace nm {

UISelectUpgrade::UISelectUpgrade(const CarStatistic& statistic) {
    gameObject().AddComponent<Panel>(Looks::Card);
    upgradeIcon = AddImage(*this, "upgradeIcon", Sprite::Svg(statistic.icon)).At(Anchor::TopLeft, 20, 14).Sized(100);
    txtProgress = AddCaption(*this, "txtProgress", "", Type::Number).FontSize(32).At(Anchor::BottomLeft, 20, 12);
    // As wide as the icon above it: both span 20 to 120, and the facts start at 140.
    Widget{*txtProgress}.Width(100);

    const auto facts = AddColumn(*this, "facts", 10).Fill(140, 10, 24, 16);
    const auto heading = AddRow(facts, "heading").Height(44);
    AddText(heading, "txtName", ToUpper(statistic.name), Type::Number);
    AddSpacer(heading);
    txtValueBonus = AddText(heading, "txtValueBonus", "", Type::Number).Tinted(Theme::Green);
    pips = AddWidget<LevelPips>(facts, "pips");
    plate = AddWidget<PricePlate>(facts, "plate");
}

// At level 3 of 5 the card reads "3/5", can be pressed and shows the price. At 5 of 5 it cannot be
// pressed, and the price passed in goes unused.
void UISelectUpgrade::OnUIChange(const UpgradeItem& item, int price) {
    const bool canRise = item.CurrentLevel < item.MaxLevel;
    txtProgress->SetText(fmt::format("{}/{}", item.CurrentLevel, item.MaxLevel));
    txtValueBonus->SetText("+" + ToText(item.ValueUpgrade));
    pips->Set(item.CurrentLevel, item.MaxLevel);
    SetInteractable(canRise);
    // A finished statistic is an achievement, and keeps its colours.
    showsState = canRise;
    if (canRise) {
        plate->ShowPrice(std::to_string(price));
    } else {
        plate->ShowMax();
    }
}

}  // namespace nm
