#pragma once

#include <vector>

#include "core/data/catalogues/reward_data.h"
#include "meta/common/meta_screen.h"

namespace nm {

class ButtonClaimTotalReward;
class LuckyWheel;
struct PutBackOffer;
class TutorialManager;

// The lucky wheel: free while the player holds spins, and for an ad after that. Every spin counts toward milestones.
class PopSpin : public MetaPopup {
public:
    explicit PopSpin(TutorialManager& tutorials);

    void OnSpin();
    void OnClose() override;
    void OnClaimTotalReward(TotalRewardModel& milestone);

private:
    struct View {
        explicit View(GameObject& root);

        // `share` of the way along the bar.
        ButtonClaimTotalReward& AddMilestone(const TotalRewardModel& milestone, float share);

        PopupFrame* frame;
        LuckyWheel* wheel;
        Bar* progressTotalReward;
        Text *txtSpinUsed, *txtFreeSpins;
        LabelButton* btnSpin;
        std::vector<ButtonClaimTotalReward*> listButtonTotalReward;

        PopupFrame* InfoTotalReward;
        Amount* rewardInfoTotalReward;
        Text* txtInfoTotalReward;
    };

    void ShowStart() override;
    void ShowCompleted() override;
    void HideStart() override;
    void OnReward(ADTYPE purpose) override;

    void InitGacha();
    // These two draw new offers for the parts of that kind; NONE stands for all.
    void FillData(GachaType filter);
    void FillUI(GachaType filter = GachaType::NONE);
    void FillMilestones(float barSeconds);
    void FillSpinButton();

    void TurnWheel();
    int GetRandomReward() const;
    Sequence GiveAward();
    void PayAward(const RewardModel& sector);
    void ShowAward(const RewardModel& sector);
    static PutBackOffer PutBackOf(GachaType kind, int id, const std::string& wonName);
    void ActionForTutorial();

    void ShowInforTotalReward(const TotalRewardModel& milestone);
    void HideInforTotalReward();
    bool busy() const;

    TutorialManager& tutorials;  // for the upgrade lesson that may follow a spin
    View view{gameObject()};
    RewardModel won;       // paid as the wheel starts, shown as it stops
    int replacedPart = 0;  // the ID of the part that the won part took the place of
    RunningSequence award;
};

}  // namespace nm
