#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

enum class GameServicesError;
struct AchievementModel;

// One achievement: how far the player is, and its reward, which is paid once the game services have taken it.
class UIAchievementItem : public UiComponent {
public:
    explicit UIAchievementItem(AchievementModel& data);

    // Measures the progress; a goal that is met makes it claimable.
    void FillData();
    bool isCompleted() const;
    bool canClaim() const;
    void OnClaimClick();

private:
    void ShowClaimState();
    void AchievementSubmitted(bool success, GameServicesError error);
    void OnClaimSuccess();

    AchievementModel& data;
    Panel* card;
    Image *rays, *claimedStamp;
    Text* processText;
    Bar* processFill;
    LabelButton* claimButton;
    bool isSubmitting = false;
};

}  // namespace nm
