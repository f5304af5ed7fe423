/*
 * Runs the level-up celebration and the claim that follows it. ShowStart copies and claims the
 * reward and resets the view, then ShowCompleted starts a sequence that stamps the badge, counts
 * the level up, reveals the rewards and at last brings out the buttons. Both buttons end in
 * CloseIntoReward, which only displays amounts; the second payment is made in OnReward. OnDisable
 * brings the view back to a state from which the next show can start.
 */
#include "meta/rewards/pop_level_up.h"

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/data/prize.h"
#include "core/data/saturating.h"
#include "core/ui/text_extension.h"
#include "core/ui/ui_anim.h"
#include "engine/tween/tweens.h"
#include "flow/ui_manager.h"
#include "meta/common/flourishes.h"
#include "services/ads/ad_names.h"

namespace nm {
namespace {

constexpr float LevelCountSeconds = 0.1f;
constexpr float AmountCountSeconds = 0.2f;

// The wait watches the text for running tweens, so completing or killing the tween from outside
// ends it too. The text is held by reference and must outlive the wait.
Wait CountUp(Text& text, int from, int to, float seconds) {
    TextExtension::DONumber(&text, from, to, seconds);
    return WaitUntil([&text] { return !Tweens::IsTweening(text); });
}

}  // namespace

PopLevelUp::PopLevelUp() {
    UseContent(*view.animContent);
    view.btnClaim->onClick.Connect(*this, &PopLevelUp::OnClaim);
    view.btnX2Reward->onClick.Connect(*this, &PopLevelUp::OnClaimX2);
}

void PopLevelUp::SetActionClaimComplete(Action action) {
    if (action) actionClaimComplete = std::move(action);
}

void PopLevelUp::ShowStart() {
    // On the first show the player's level replaces the initial 1. This precedes PrepareShow,
    // which already writes lastLevel to the screen.
    if (!std::exchange(onInitComplete, true)) lastLevel = ThePlayer().playerLevel;
    PrepareShow();
    MetaPopup::ShowStart();
}

void PopLevelUp::PrepareShow() {
    // Copied before the claim, so the reveal, the second payment and the final display do not
    // depend on what the claim leaves in TheData.
    currentGoldReward = TheData().currentGoldReward;
    currentDiamondReward = TheData().currentDiamondReward;
    TheData().ClaimLevelupReward();

    view.levelText->SetText(lastLevel);
    view.levelAnimText->SetText(ThePlayer().playerLevel);
    view.levelAnim->SetActive(false);
    for (Amount* group : {view.goldGroup, view.diamondGroup}) {
        group->SetActive(false);
        group->text.SetText(0);
        TurnFaceDown(group->icon.transform());
    }
}

void PopLevelUp::ShowCompleted() {
    StartSequence(Celebrate());
}

Sequence PopLevelUp::Celebrate() {
    SoundFX::levelUpSnd();
    view.levelAnim->SetActive(true);
    view.levelAnim->PreAnimIn();
    view.levelAnim->AnimIn();
    co_await WaitRealSeconds(view.levelAnim->timeIn);

    Thump();
    view.Effect->SetActive(true);
    UIManager::BoomAnim(&view.levelAnim->rectTransform());
    // Takes the old level and stores the new one in one step. Going from 4 to 5, the text counts
    // from 4 to 5 and the next show starts at 5.
    const int from = std::exchange(lastLevel, ThePlayer().playerLevel);
    co_await CountUp(*view.levelText, from, lastLevel, LevelCountSeconds);

    co_await Reveal(view.goldGroup, currentGoldReward);
    co_await Reveal(view.diamondGroup, currentDiamondReward);
    view.btnClaim->SetActive(true);
    // With both rewards at 0 there is nothing to double, so only the plain claim appears.
    view.btnX2Reward->SetActive(currentGoldReward > 0 || currentDiamondReward > 0);
}

Sequence PopLevelUp::Reveal(Amount* group, int amount) {
    // An amount of 0 leaves its card hidden, as PrepareShow set it, and the sequence goes on
    // without delay.
    if (amount <= 0) co_return;
    group->SetActive(true);
    co_await WaitFor(FlipIn(*this, group->icon.transform()));
    co_await CountUp(group->text, 0, amount, AmountCountSeconds);
}

void PopLevelUp::OnClaimX2() {
    ShowRewardAd(ADTYPE::X2RewardLevelUp);
}

void PopLevelUp::OnReward(ADTYPE purpose) {
    if (purpose != ADTYPE::X2RewardLevelUp || closing()) return;
    // Pays the single amount, since PrepareShow has claimed the first one. For 100 gold, 100 more
    // is paid here and the display shows 200.
    Pay({Currency::Diamond, currentDiamondReward});
    Pay({Currency::Gold, currentGoldReward});
    CloseIntoReward(2);
}

void PopLevelUp::CloseIntoReward(int times) {
    // Multiplying as double avoids int overflow: 1,500,000,000 times 2 does not fit a 32-bit int,
    // and SaturatedInt does the conversion back.
    const int gold = SaturatedInt(double{1} * currentGoldReward * times);
    const int diamonds = SaturatedInt(double{1} * currentDiamondReward * times);
    Close([=, this] { UIManager::ShowReward(gold, diamonds, 0, false, actionClaimComplete); });
}

void PopLevelUp::OnDisable() {
    MetaPopup::OnDisable();
    // The popup can be disabled in the middle of a count. The tweens are finished here, without
    // their callbacks, so none is left for the next show.
    for (Text* text : {view.levelText, &view.goldGroup->text, &view.diamondGroup->text}) {
        Tweens::Complete(*text, Callbacks::Skip);
    }
    // PrepareShow does not hide these three, so they must be hidden here or they would be visible
    // from the start of the next show.
    view.btnClaim->SetActive(false);
    view.btnX2Reward->SetActive(false);
    view.Effect->SetActive(false);
}

}  // namespace nm
