#pragma once

#include <vector>

#include "meta/common/meta_screen.h"

namespace nm {

class SelectCarEvent;
class UIEventInfor;
class UIEventItem;
class UILoseEventListener;

enum class UIEventState { Home, Selectcar };

// The event: a ladder of races against a rival, each with a prize. The race button leads to the choice of car, and
// pressed again, to the race.
class UIEvent : public MetaScreen {
public:
    UIEvent();

    void OnRaceClick();
    void OnBack();
    void OnSkipClick();

private:
    struct View {
        explicit View(GameObject& root);

        UIEventInfor* eventInfor;
        SelectCarEvent* selectCarEvent;
        UILoseEventListener* loseEventListener;
        Button* backBtn;
    };

    void ShowStart() override;
    void ShowCompleted() override;
    void HideStart() override;
    void OnReward(ADTYPE purpose) override;

    void Init();
    void FillData();
    void ShowLadder();

    View view{gameObject()};
    std::vector<UIEventItem*> uiList;
    UIEventItem* currentItem = nullptr;  // the step to race next, while the event runs
    UIEventState currentState = UIEventState::Home;
};

}  // namespace nm
