// The sequences of TutorialManager: which buttons each points at, and what pressing them does.

#include "core/audio/sound_fx.h"
#include "core/ui/ui_manager.h"
#include "flow/route_controller.h"
#include "garage/cars/ui_garage.h"
#include "garage/customize/custom_manager.h"
#include "garage/customize/ui_customize.h"
#include "garage/customize/ui_select_customize.h"
#include "garage/customize/ui_upgrade.h"
#include "garage/customize/upgrade_manager.h"
#include "garage/showroom/garage_controler.h"
#include "menus/home/ui_home.h"
#include "meta/wheel/pop_spin.h"
#include "race/tutorials/tutorial_manager.h"

namespace nm {
namespace {

// Used both to scroll the list and to pick the paint, so the hand points at the cell that was
// brought into view.
constexpr int ColorID = 8;
constexpr float SpoilerShowTime = 2;  // seconds

// The result of GetUI is dereferenced at once, so the screen has to exist by the time a step asks
// for it.
template <class Screen>
Screen& The() {
    return *UIManager::GetUI<Screen>();
}

// Finds a screen's element by its name, when the step comes.
template <class Screen>
std::function<RectTransform*()> ButtonOf(const char* name) {
    // The lambda keeps only the pointer to the name, so pass a string literal or something else
    // that outlives the sequence. A name that isn't found gives null.
    return [name]() -> RectTransform* {
        const GameObject* button = The<Screen>().gameObject().Find(name);
        return button ? RectTransform::Of(*button) : nullptr;
    };
}

UpgradeManager& upgradeManager() {
    return The<UICustomize>().contentUpgrade().upgradeManager;
}

CustomManager& colorManager() {
    return *The<UICustomize>().listOf(CustomizeType::Color);
}

// The tab is selected before its list is scrolled, so that the cell is in view when the next step
// points at it.
void OpenColorTab() {
    The<UICustomize>().OnSelectCustomizeManager(CustomizeType::Color, false);
    colorManager().BringIntoView(*colorManager().GetItem(ColorID));
}

}  // namespace

void TutorialManager::TutorialRaceFirstOpen() {
    const auto race = [] { TheRoute().OnReset(true); };
    Begin(TutorialID::RaceFirstOpen, {{ButtonOf<UIHome>("btnRace"), "Let's hit the road!", race}});
}

// Both buttons have the same name and are told apart by the screen they are sought in. The second
// is looked up only when its step comes, after the first has opened the wheel.
void TutorialManager::TutorialSpin() {
    Begin(TutorialID::UseSpin, {
                                   {ButtonOf<UIHome>("btnSpin"), "Try the lucky wheel", [] { The<UIHome>().OnSpin(); }},
                                   {ButtonOf<PopSpin>("btnSpin"), "Give it a spin!", [] { The<PopSpin>().OnSpin(); }},
                               });
}

// The order matters: each action brings up what the next step points at. The targets are functions
// for the same reason, as the power card and the paint cell are fetched from their screens only
// when needed.
void TutorialManager::TutorialUpgrade() {
    const auto powerCard = [] { return &upgradeManager().GetPowerUpgradeBtn(); };
    const auto colorCell = [] { return &colorManager().GetItem(ColorID)->rectTransform(); };
    Begin(TutorialID::Upgrade,
          {
              {ButtonOf<UIHome>("btnGarage"), "Open your garage", [] { The<UIHome>().OnGarage(); }},
              {ButtonOf<UIGarage>("btnCustomize"), "Time for a tune-up", [] { The<UIGarage>().OnCustomize(); }},
              {powerCard, "More power, more speed", [] { upgradeManager().UpgradePower(); }},
              {ButtonOf<UICustomize>("tabColor"), "Now for some fresh paint", OpenColorTab},
              {colorCell, "Try this one", [] { colorManager().OnItemChange(colorManager().GetItem(ColorID)); }},
              {ButtonOf<UICustomize>("btnBuy"), "Make it yours", [] { The<UICustomize>().OnBuy(); }},
          });
}

void TutorialManager::TutorialClaimSpoiler(RectTransform& spoilerBtn, int /*id*/) {
    const Ref<RectTransform> spoiler = spoilerBtn;
    // Chosen anew at each call: the body kit once there is one, and until then the button that was
    // passed in.
    const auto bodyKit = [this, spoiler] { return _tempBodyKit ? _tempBodyKit.get() : spoiler.get(); };
    // The purchase goes through with or without a body kit; only the sound depends on it. The
    // hiding then runs as a sequence of its own.
    const auto claim = [this] {
        if (_tempBodyKit) SoundFX::upgrageAndBuySnd();
        GarageControler::OnBuyItem();
        StartSequence(DoAutoHide(SpoilerShowTime));
    };
    Begin(TutorialID::ClaimSpoiler, {
                                        {[spoiler] { return spoiler.get(); }, "Look at the spoilers"},
                                        {bodyKit, "Claim this one", claim},
                                        {},
                                    });
}

}  // namespace nm
