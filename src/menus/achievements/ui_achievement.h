#pragma once

#include <vector>

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

class UIAchievementItem;

// The list of achievements. It is empty until the player has signed in.
class UIAchievement : public PopupBase {
public:
    UIAchievement();

    // `onInit`: the player has only just signed in.
    void PrepareShow(bool onInit);
    void FillData();
    void OnViewAchievement();

private:
    void ShowStart() override;
    void LoadData();

    UIAnimPopup* contentAnim;
    ScrollView* list;
    Text* totalCompleteTxt;
    Bar* totalCompleteFill;
    std::vector<UIAchievementItem*> uiItemList;
};

}  // namespace nm
