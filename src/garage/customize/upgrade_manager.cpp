/*
 * Makes a card for each car statistic and turns a press on it into one more level, paid for in
 * gold or by an ad. A press goes to Upgrade, which either takes the gold at once or hands
 * OnUpgradeItem to the reward offer as a callback. Both ways end in Announce, which redraws the
 * cards and celebrates. They share `pressed` and `currentCar`, so a car must be selected before a
 * press has any effect.
 */
#include "garage/customize/upgrade_manager.h"

#include "core/data/catalogues/find_by.h"
#include "core/data/data_manager.h"
#include "core/ui/kit/elements.h"
#include "engine/tween/tweens.h"
#include "flow/ui_manager.h"
#include "garage/customize/ui_select_upgrade.h"
#include "garage/customize/ui_upgrade.h"
#include "garage/store_screen.h"
#include "services/analytics/firebase_logger.h"

namespace nm {
namespace {

constexpr float PopInTime = 0.5f;

}  // namespace

UpgradeManager::UpgradeManager(UIUpgrade& owner) : uiUpgrade(owner) {
    Widget{*this}.AsRow();
    for (const CarStatistic& statistic : CarStatistics) {
        const auto added = AddWidget<UISelectUpgrade>(*this, std::string{statistic.name} + "Upgrade", statistic);
        added->onClick.Connect(*this, [this, type = statistic.type] { Upgrade(type); });
        cards[StatisticIndex(statistic.type)] = added;
    }
}

// Needs a current car whose list holds an entry with the statistic's name, since the result of
// FindBy is dereferenced straight away.
const UpgradeItem& UpgradeManager::item(const CarStatistic& statistic) const {
    return *FindBy(currentCar->listUpgrades, &UpgradeItem::Name, statistic.name);
}

bool UpgradeManager::CanRise(const CarStatistic& statistic) const {
    // The car is tested first because item() reads through it. A level of 4 out of 5 can rise, 5
    // out of 5 cannot.
    return currentCar && item(statistic).CurrentLevel < item(statistic).MaxLevel;
}

void UpgradeManager::OnSelectCar(CarModel& car) {
    currentCar = &car;
    UpdateUpgradeUI();
}

void UpgradeManager::UpdateUpgradeUI() {
    for (const CarStatistic& statistic : CarStatistics) {
        card(statistic).OnUIChange(item(statistic), currentCar->itemPricesList.upgradePrice);
    }
}

void UpgradeManager::Upgrade(ExtraPowerType type) {
    // Stored before any check, because the ad's callback has no argument and finds the statistic
    // here.
    pressed = &CarStatistics.at(StatisticIndex(type));
    if (!CanRise(*pressed)) return;
    // The price is fixed before the level goes up, so the amount that was checked is the amount
    // that is paid.
    const Price price{UnlockItemType::Gold, currentCar->itemPricesList.upgradePrice};
    if (!CanAfford(ThePlayer(), price)) {
        const Sprite& icon = card(*pressed).upgradeIcon->sprite();
        return UIManager::ShowUpgradeItemReward(item(*pressed), icon, [this] { OnUpgradeItem(); });
    }
    currentCar->ProcessUpgradeItem(pressed->name);
    StoreScreen::Pay(price);
    Announce("by_gold");
}

void UpgradeManager::OnUpgradeItem() {
    // Checked afresh, as the callback comes later than the press that offered the ad.
    if (!pressed || !CanRise(*pressed)) return;
    currentCar->ProcessUpgradeItem(pressed->name);
    Announce("by_ads");
}

void UpgradeManager::Announce(const char* paidWith) {
    uiUpgrade.OnUpgradeSuccess();
    uiUpgrade.OnChangeInfoSuccess(*currentCar, pressed->type);
    UpdateUpgradeUI();

    const Image& icon = *card(*pressed).upgradeIcon;
    // Finishes a punch that is still running, so that quick presses do not start the next one from
    // a half-swollen icon.
    Tweens::Complete(icon.transform());
    Tweens::PunchScale(*this, icon.transform(), Vec3{0.4f}, 0.5f);
    UIManager::BoomAnim(&icon.rectTransform());
    FirebaseLogger::UpgradeSuccess(ThePlayer().playerLevel, currentCar->ID, paidWith, pressed->name);
}

RectTransform& UpgradeManager::GetPowerUpgradeBtn() const {
    return cards[StatisticIndex(ExtraPowerType::Power)]->rectTransform();
}

void UpgradeManager::ScaleButtonList() {
    for (UISelectUpgrade* each : cards) {
        // An earlier pop-in would otherwise go on writing the scale against the new one.
        Tweens::Kill(each->transform());
        each->transform().SetLocalScale(0);
        Tweens::Scale(*this, each->transform(), 1.f, PopInTime).SetEase(Ease::OutBounce);
    }
}

}  // namespace nm
