#pragma once

#include <string>

#include "meta/common/meta_screen.h"

namespace nm {

class ClaimedMark;
struct ItemDailyQuest;

// The day's quests and its word hunt. At midnight, universal time, it draws the next day's.
class PopDailyQuest : public MetaScreen {
public:
    PopDailyQuest();

private:
    struct View {
        explicit View(GameObject& root);

        void AddWordHunt(GameObject& parent);

        UIAnimPopup* contentAnim;
        GameObject *contentParent, *txtEmpty;
        Text* txtTimeCountDown;

        GameObject *wordHunt, *effectLightButton;
        Text *txtNameDailyText, *txtWordToFind;
        Amount* rewardDailyText;
        LabelButton* btnClaimRewardDailyText;
        ClaimedMark* onClaimed;
    };

    void ShowStart() override;
    void Update() override;

    void Rebuild();
    void FillWordHunt();
    void OnClaimDailyText();
    void OnBack();

    View view{gameObject()};
    ItemDailyQuest* itemDailyText = nullptr;  // null before the first set is drawn
};

}  // namespace nm
