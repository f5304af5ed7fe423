/*
 * Sets what a booster gives now beside what its next level would give, as two texts and two fills
 * of one bar. SetData can be called again at each showing or upgrade; it takes its numbers from
 * FiguresOf and animates both fills towards them.
 */
#include "garage/boosters/item_booster_info.h"

#include "core/data/catalogues/item_upgrade_data.h"
#include "core/ui/kit/displays.h"
#include "engine/tween/tweens.h"
#include "garage/boosters/booster_figures.h"

namespace nm {
namespace {

constexpr float FillTime = 0.8f;
constexpr float NextLevelDelay = 0.6f;

}  // namespace

ItemBoosterInfo::ItemBoosterInfo() {
    const auto panel = Widget{gameObject().AddComponent<Panel>(Looks::Surface)}.AsColumn(14).Padding(24, 16, 24, 22);
    const auto heading = AddRow(panel, "heading", 10, Justify::Start).Height(40);
    iconBooster = AddImage(heading, "iconBooster").Sized(40);
    nameBooster = AddCaption(heading, "nameBooster", "");

    const auto values = AddGroup(panel, "values").Height(46);
    txtcurrentValue = AddText(values, "txtcurrentValue", "", Type::Number).Left();
    AddImage(values, "arrow", Sprite::Icon("chevron-double-right")).Sized(36).Tinted(Theme::Muted);
    txtupgradeValue = AddText(values, "txtupgradeValue", "", Type::Number).Right().Tinted(Theme::Green);
    bar = AddBar(panel, "bar");
}

void ItemBoosterInfo::SetData(const ItemUpgradeModel& item, bool isUpgrade) {
    // The fills are shares of the value ten levels ahead: 5 now, 5.5 next and 10 there give 0.5
    // and 0.55.
    const BoosterFigures figures = FiguresOf(item);
    iconBooster->SetSprite(Sprite::Svg(item.Thumb));
    nameBooster->SetText(item.Name);
    txtcurrentValue->SetText(figures.current);
    txtupgradeValue->SetText(figures.upgrade);

    for (Panel* level : {&bar->level, &bar->preview}) {
        // A fill still running is brought to its end first, so an upgrade starts from the last
        // target and two tweens never pull at one panel.
        Tweens::Complete(*level);
        if (!isUpgrade) level->SetFill(0);
    }
    Tweens::Fill(*this, bar->level, figures.fill, FillTime);
    // After an upgrade the preview starts at 0.6 s and ends at 1.4 s, following the level's own
    // fill; otherwise both end at 0.8 s.
    Tweens::Fill(*this, bar->preview, figures.fillUpgrade, FillTime).SetDelay(isUpgrade ? NextLevelDelay : 0);
}

}  // namespace nm
