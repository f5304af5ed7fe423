/*
 * Runs the bar above the menus, whose title, back action and shop action are set by the screens
 * through UpdateTopBar. Taps on the buttons run these actions or open the bar's own popups. The
 * balances count from the amount last given to them up to what the player has now, and signing in
 * is tried a limited number of times before a toast takes its place.
 */
#include "menus/top_bar/ui_top_bar.h"

#include "core/ui/kit/kit.h"
#include "core/ui/text_extension.h"
#include "core/ui/ui_toast.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/common/menu_pictures.h"
#include "menus/profile/pop_player_profile.h"
#include "services/game_services_manager.h"

namespace nm {
namespace {

constexpr float BackGuardSeconds = 1;
constexpr float CountSeconds = 1;
constexpr int MostSignInAttempts = 3;

// The exchange hands over the old value as the start and stores the new one at once, so `shown` is
// the target even while the digits still run. Going from 100 to 250 counts once, and a second call
// with 250 does nothing.
void CountTo(Text* counter, int& shown, int value) {
    if (shown != value) TextExtension::DONumber(counter, std::exchange(shown, value), value, CountSeconds);
}

}  // namespace

UITopBar::UITopBar() {
    IsStatic = true;
    UseSlide(MoveDirection::TopScreenEdge);
    view.btnBack->onClick.Connect(*this, &UITopBar::OnBack);
    // Back is connected apart from these, without the test of canClickButton, so a bar that blocks
    // the others still offers the way back.
    for (const auto& [button, handler] : {std::pair{view.btnInforPlayer, &UITopBar::OnProfile},
                                          {view.btnLeaderBoard, &UITopBar::OnLeaderBoard},
                                          {view.btnAchievement, &UITopBar::OnAchievement},
                                          {view.btnSetting, &UITopBar::OnSetting},
                                          {view.btnShop, &UITopBar::OnShop}}) {
        button->onClick.Connect(*this, [this, handler] {
            if (canClickButton) (this->*handler)();
        });
    }
}

void UITopBar::ShowStart() {
    UpdateAvatar();
    view.txtLevel->SetText("Lv " + std::to_string(ThePlayer().playerLevel));
    view.levelProgress->SetFill(LevelProgress());
    // Ends a pause of the back button left over from before, so that it works as soon as the bar
    // appears.
    backGuard.Complete();
}

void UITopBar::UpdateAvatar() {
    view.avatarPlayer->SetSprite(PlayerAvatar());
}

void UITopBar::UpdateTopBar(bool showBack, Action backAction, const std::string& nameUI, bool showNameUI,
                            Action shopAction, bool canClick) {
    canClickButton = canClick;
    view.btnInforPlayer->SetActive(!showBack);
    view.btnBack->SetActive(showBack);
    // With the back button hidden, the back action is cleared even if one was passed.
    if (!showBack) {
        onBack = nullptr;
    } else if (backAction) {
        onBack = std::move(backAction);
    }
    view.txtNameUI->SetActive(showNameUI);
    if (showNameUI && !nameUI.empty()) view.txtNameUI->SetText(ToUpper(nameUI));
    if (shopAction) onShop = std::move(shopAction);
}

void UITopBar::UpdateMoney() {
    CountTo(view.playerCoin, currentCoin_, ThePlayer().goldCollected);
    CountTo(view.playerDiamond, currentDiamond_, ThePlayer().diamondCollected);
}

void UITopBar::OnBack() {
    if (onBack) {
        // The shop action belongs to the screen being left. It is cleared before the call and not
        // after, because the back action may set a new one through UpdateTopBar.
        onShop = nullptr;
        Call(onBack);
    }
    // The pause of a second keeps a quick double tap from going back twice.
    view.btnBack->SetInteractable(false);
    backGuard = Tweens::Delay(*this, BackGuardSeconds, [this] { view.btnBack->SetInteractable(true); });
}

void UITopBar::OnProfile() {
    UIManager::ShowPopup<PopPlayerProfile>();
}

void UITopBar::OnLeaderBoard() {
    OpenSignedIn([](bool) { GameServicesManager::Instance()->ShowLeaderboardsUI(); });
}

void UITopBar::OnAchievement() {
    OpenSignedIn(UIManager::ShowAchievement);
}

// The count rises before the answer comes, so taps during a slow sign-in use up attempts too, and
// after three the next gets the toast. A player who is signed in never reaches the limit. The
// answer comes later, so `open` is copied into the callback.
void UITopBar::OpenSignedIn(std::function<void(bool)> open) {
    GameServicesManager& services = *GameServicesManager::Instance();
    if (services.IsLoggedIn()) return open(false);
    if (isTryReLoginServices >= MostSignInAttempts) return UIToast::Toast("You are not signed in!");

    ++isTryReLoginServices;
    services.DOLogIn([open](bool success) {
        // A slow answer must not put a menu over a race.
        if (success && !TheRoute().isOnRace) open(true);
    });
}

void UITopBar::OnSetting() {
    UIManager::ShowSetting(false);
}

void UITopBar::OnShop() {
    // The action is taken when the shop has been shown, not at the tap, and emptied as it is
    // taken, so it runs once.
    UIManager::ShowShop(ShopType::GOLD, {.onShowComplete = [this] { Call(std::exchange(onShop, nullptr)); }});
}

}  // namespace nm
