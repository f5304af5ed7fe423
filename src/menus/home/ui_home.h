#pragma once

#include <vector>

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

class IdleIncomePanel;
class Slideshow;
class UIToolTip;
enum class ADTYPE;

// The main menu, around the car in the showroom.
class UIHome : public PopupBase {
public:
    UIHome();

    // For a screen that the top bar opened over any other: puts the showroom right, and shows the home screen.
    static void Return();

    // For the screens that cover it. With `doScale` it comes back from large.
    void AnimFadeHome(bool isFadeIn, bool doScale);
    // It is there for as long as a day is left to take.
    void RefreshCalendarButton();

    void OnRace();
    void OnGarage();
    void OnBooster();
    void OnEvent();
    void OnDailyReward();
    void OnSpin();
    void OnFreeGift();
    void OnDailyQuest();

private:
    struct View {
        explicit View(GameObject& root);

        CanvasGroup* contentAnim;
        MenuTile *btnDailyReward, *btnSpin, *btnFreeGift, *btnDailyQuest;
        Button *btnGarage, *btnBooster, *btnEvent, *btnRace, *btnIdleIncome;
        GameObject *eventBadge, *idleIncomeBadge;
        Slideshow* cars;
        Text* txtTimeCountIdleIncome;
        IdleIncomePanel* idleIncome;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowStart() override;
    void HideStart() override;
    void AddHint(GameObject& badge, std::function<bool()> condition);
    void CountIdleIncome();
    void OnReward(ADTYPE reward);

    View view{gameObject()};
    std::vector<UIToolTip*> hints;
};

}  // namespace nm
