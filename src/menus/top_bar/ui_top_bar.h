#pragma once

#include <string>

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

// The strip above every menu: the profile or a way back, the balances, and the ways to the shop and the settings.
class UITopBar : public PopupBase {
public:
    UITopBar();

    // Whether the profile and the four buttons on the right act.
    bool canClickButton = true;

    // A missing action, or an empty name, keeps the one that the bar has.
    void UpdateTopBar(bool showBack, Action onBack, const std::string& nameUI, bool showNameUI, Action onShop,
                      bool canClickButton);
    // Counts both balances to what the player has.
    void UpdateMoney();
    void UpdateAvatar();
    int currentCoin() const { return currentCoin_; }
    int currentDiamond() const { return currentDiamond_; }

private:
    struct View {
        explicit View(GameObject& root);

        Button *btnInforPlayer, *btnBack, *btnLeaderBoard, *btnAchievement, *btnSetting, *btnShop;
        Image* avatarPlayer;
        Bar* levelProgress;
        Text *txtLevel, *txtNameUI, *playerCoin, *playerDiamond;
    };

    void ShowStart() override;
    void OnBack();
    void OnProfile();
    void OnLeaderBoard();
    void OnAchievement();
    void OnSetting();
    void OnShop();
    // Runs `open` once the player is signed in, telling it whether that has only just happened.
    void OpenSignedIn(std::function<void(bool justNow)> open);

    View view{gameObject()};
    Action onBack, onShop;
    Tween backGuard;
    int isTryReLoginServices = 0;  // sign-ins started from here
    int currentCoin_ = 0;
    int currentDiamond_ = 0;
};

}  // namespace nm
