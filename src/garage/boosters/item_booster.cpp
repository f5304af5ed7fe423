/*
 * Builds the card for one booster and carries out the purchase of its next level. SetData fills
 * the card from the booster's model, and a tap goes to OnUpgrade. That checks the level cap and
 * the gold, books the level, takes the payment and calls InitData on the owning screen, which
 * comes back to SetData with the new level.
 */
#include "garage/boosters/item_booster.h"

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/ui/kit/effects.h"
#include "core/ui/ui_toast.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"
#include "flow/ui_manager.h"
#include "garage/boosters/booster_figures.h"
#include "garage/boosters/ui_booster.h"
#include "garage/rules/prices.h"
#include "garage/widgets/level_pips.h"
#include "garage/widgets/price_plate.h"

namespace nm {
namespace {

// The glow behind a booster's picture and the line under its name. The type's value is the index
// into the table below, so a new type needs its row at the same position.
struct BoosterLook {
    Color glow;
    const char* purpose;
};

// In the order of UPGRADE_TYPE.
constexpr BoosterLook BoosterLooks[]{
    {Colors::White, ""},
    {Theme::Cyan, "Nitro burns for longer"},
    {Color::Hex(0x5B8CFF), "Shields last for longer"},
    {Theme::Red, "Magnets pull for longer"},
    {Theme::Amber, "Gold doubles for longer"},
    {Theme::Green, "More gold for distance"},
};

}  // namespace

ItemBooster::ItemBooster(UIBooster& screen, UPGRADE_TYPE type) : uiBooster(screen) {
    const BoosterLook& look = BoosterLooks[static_cast<size_t>(type)];
    const auto card = Widget{gameObject().AddComponent<Panel>(Looks::Card)}.AsColumn(12).Padding(26, 22, 26, 26);
    nameBooster = AddText(card, "nameBooster", "", Type::Heading).StretchX().Height(52);
    AddCaption(card, "purpose", look.purpose, Type::Small).StretchX();

    const auto picture = AddGroup(card, "picture");
    AddGlow(picture, "glow", look.glow.WithAlpha(0.7f)).Sized(380);
    thumb = AddImage(picture, "thumb").Sized(200);
    value = AddText(card, "value", "", Type::Heading).Height(52).Tinted(Theme::Green);
    level = AddWidget<LevelPips>(card, "level");
    AddGroup(card, "gap").Height(2);
    plate = AddWidget<PricePlate>(card, "plate").Height(84);
    onClick.Connect(*this, [this, type] { OnUpgrade(type); });
}

void ItemBooster::SetData(const ItemUpgradeModel& item) {
    nameBooster->SetText(ToUpper(item.Name));
    thumb->SetSprite(Sprite::Svg(item.Thumb));
    level->Set(item.CurrentLevel, static_cast<int>(item.listLevelUpgrade.size()));
    // At the top level there is no next one to describe, so its gain and price are looked up in
    // the other branch only.
    if (item.isMax()) {
        value->SetText("");
        plate->ShowMax();
    } else {
        const LevelItemUpgrade& next = TheData().GetDetailNextLevelBooster(item.Type);
        value->SetText(BoosterGainText(item, next.Value));
        plate->ShowPrice(ToText(next.PriceBase));
    }
}

void ItemBooster::OnUpgrade(UPGRADE_TYPE type) {
    DataManager& data = TheData();
    if (data.IsMaxUpgradeBooster(type)) return UIToast::Toast("Booster Maxed Out!");
    // Copied before the level rises: the look-up goes by the next level, so after UpgradeBoost it
    // would answer for the level after the one being bought.
    const float price = data.GetDetailNextLevelBooster(type).PriceBase;
    if (!CanAffordBoosterLevel(data.player, price)) return uiBooster.ShowBuyFail(ShopType::GOLD);

    // The level is booked first, so that no save holds the payment without it.
    data.UpgradeBoost(type);
    StoreScreen::Pay({UnlockItemType::Gold, static_cast<int>(price)});
    // Naming the type lets this booster's info panel move on from its old fill, while the other
    // panels stay still.
    uiBooster.InitData(type);
    UIToast::Toast("Upgrade Booster Successfully!");

    SoundFX::upgradeAndBuySnd();
    UIManager::BoomAnim(&thumb->rectTransform());
    // Ends a punch still running from an earlier tap, so that the new one starts from the resting
    // scale and quick taps do not add up.
    Tweens::Complete(thumb->transform());
    Tweens::PunchScale(*this, thumb->transform(), Vec3{0.3f}, 0.5f);
}

}  // namespace nm
