/*
 * Shows one achievement and takes it from locked through claimable to claimed. FillData measures
 * the player's progress, stores it in the shared model and redraws the card from the model's claim
 * type. A click on a claimable card submits the achievement to the game services, and only a
 * successful answer marks it as claimed and pays the prizes. A click on a locked card leads to the
 * level selection instead.
 */
#include "menus/achievements/ui_achievement_item.h"

#include <fmt/format.h>

#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "engine/base/format.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/rules/achievements.h"
#include "menus/setup/ui_select_level.h"
#include "services/game_services_manager.h"

namespace nm {
namespace {

// Gives the steps done and the goal. Counted kinds use totalStep as the goal. For UnlockMode the
// same field holds the tutorial's ID, so the goal is 1 there, as it is for the remaining kinds,
// which are simply done or not done.
AchievementProgress ProgressOf(const AchievementModel& achievement) {
    const AchievementSaveData& counts = ThePlayer().achievementSaveData;
    switch (achievement.achievementType) {
        case AchievementType::FinishMission: return {counts.finishMissionCount, achievement.totalStep};
        case AchievementType::BuyCar: return {counts.buyCarCount, achievement.totalStep};
        case AchievementType::UnlockMode: return {TheData().GetTutorialStatus(TutorialID{achievement.totalStep}), 1};
        default: return {TheData().CheckEventPlayEnd(), 1};
    }
}

// The richer the reward, the nobler the cup.
Sprite CupOf(const AchievementModel& achievement) {
    constexpr int SilverFrom = 10'000;
    constexpr int GoldFrom = 50'000;
    // Both limits belong to the higher cup: 9,999 gold gives bronze, 10,000 silver and 50,000
    // gold.
    if (achievement.goldReward >= GoldFrom) return Sprite::Svg("cup_gold");
    return Sprite::Svg(achievement.goldReward >= SilverFrom ? "cup_silver" : "cup_bronze");
}

}  // namespace

UIAchievementItem::UIAchievementItem(AchievementModel& data) : data(data) {
    card = AddPanel(*this, "card").AsRow(20).Padding(16, 16, 28, 16);
    const auto niche = AddPanel(card, "niche", Looks::Inset).Width(172).Clipped();
    rays = AddRays(niche, "rays").Sized(280);
    AddImage(niche, "cup", CupOf(data)).Sized(140);

    const auto facts = AddColumn(card, "facts", 8);
    AddText(facts, "title", data.name, Type::Heading).StretchX().Height(52).Align(TextAlign::Left);
    AddCaption(facts, "descriptionTxt", data.description).StretchX().Height(40).Align(TextAlign::Left);
    const auto progress = AddRow(facts, "progress", 14).Height(44);
    processFill = AddBar(progress, "processFill");
    processText = AddText(progress, "processText", "", Type::Number).FontSize(32);

    const auto side = AddColumn(card, "side", 0).Width(210);
    AddPriceTag(side, "goldRewardText", Sprite::Svg("coin"), std::to_string(data.goldReward))
        .FontSize(32)
        .Tinted(Theme::Amber);
    AddPriceTag(side, "gemRewardText", Sprite::Svg("gem"), std::to_string(data.gemReward))
        .FontSize(32)
        .Tinted(Theme::Cyan);
    const auto slot = AddGroup(side, "slot");
    claimButton = AddButton(slot, "claimButton", ButtonKind::Normal, "").FontSize(38).Sized(200, 84).Bottom();
    claimButton->onClick.Connect(*this, &UIAchievementItem::OnClaimClick);
    claimedStamp = AddImage(slot, "claimed", Sprite::Svg("stamp_claimed"));
}

bool UIAchievementItem::isCompleted() const {
    // Stays true after the reward has been claimed, so the total on the achievements screen
    // doesn't drop with a claim.
    return data.claimType != ClaimType::LOCK;
}

bool UIAchievementItem::canClaim() const {
    return data.claimType == ClaimType::CANCLAIM;
}

void UIAchievementItem::FillData() {
    const AchievementProgress progress = ProgressOf(data);
    // Comes before the lines below, which read the step and the claim type from the model.
    AdvanceAchievement(data, progress);
    processText->SetText(fmt::format("{}/{}", data.step, progress.goal));
    processFill->SetFill(static_cast<float>(data.step) / static_cast<float>(progress.goal));
    ShowClaimState();
}

void UIAchievementItem::ShowClaimState() {
    const bool isClaimed = data.claimType == ClaimType::CLAIMED;
    // Locked cards are plain with a GO button, claimable ones have an amber edge, rays and a CLAIM
    // button, and claimed ones carry the stamp in place of the button.
    card->style = canClaim() ? Looks::Edged(Looks::Card, Theme::Amber) : Looks::Surface;
    rays->SetActive(canClaim());
    claimedStamp->SetActive(isClaimed);
    claimButton->SetActive(!isClaimed);
    claimButton->SetKind(canClaim() ? ButtonKind::Primary : ButtonKind::Normal);
    claimButton->SetText(canClaim() ? "CLAIM" : "GO");
}

void UIAchievementItem::OnClaimClick() {
    if (!isCompleted()) return UIManager::ShowPopup<UISelectLevel>();
    // The flag is set only when the reward can be claimed, because the first test cuts the second
    // short. Further clicks before the answer arrives then do nothing, so the reward isn't
    // requested twice.
    if (!canClaim() || std::exchange(isSubmitting, true)) return;
    // The answer may come after the card is gone. The Ref is tested first, so a late answer is
    // dropped instead of reaching a destroyed object.
    const auto onResult = [self = Ref{*this}](bool success, GameServicesError error) {
        if (self) self->AchievementSubmitted(success, error);
    };
    // The model counts from 1 and AchievementNames from 0, so index 1 submits the value 0.
    GameServicesManager::Instance()->SubmitAchievement(AchievementNames{data.index - 1}, onResult);
}

void UIAchievementItem::AchievementSubmitted(bool success, GameServicesError error) {
    // Cleared on failure too, so that the player can try again.
    isSubmitting = false;
    if (success) return OnClaimSuccess();
    UIToast::Toast(fmt::format("Submit achievement result: {} message:{}", TrueOrFalse(success), NameOf(error)));
}

void UIAchievementItem::OnClaimSuccess() {
    // The claim is recorded before the card is redrawn, since ShowClaimState reads the claim type.
    // The prizes are paid from the list that the claim returned.
    const auto prizes = ClaimAchievement(data);
    ShowClaimState();
    for (const Prize& prize : prizes) Pay(prize);
    UIManager::ShowReward(data.goldReward, data.gemReward, 0, false);
}

}  // namespace nm
