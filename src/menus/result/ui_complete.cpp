/*
 * Runs the result screen from the end of a race to the payout. A Prepare method stores the sheet
 * and resets the view, and ShowCompleted then opens the gift box, if there is one, before the
 * board. From there each stage starts the next by callback: the amounts count up, the title is
 * stamped, and the buttons appear. Home goes straight to the garage, while Next and the tripled
 * reward go through ShowPayout to the checks in AfterResult. Leave lets only one of these exits
 * through per result.
 */
#include "menus/result/ui_complete.h"

#include "core/audio/sound_fx.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_anim.h"
#include "engine/platform/device.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rehearsal.h"
#include "flow/steps/garage_entry.h"
#include "flow/steps/race_purse.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/result/after_result.h"
#include "menus/result/result_board.h"
#include "menus/result/ui_gift_box.h"

namespace nm {
namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float StampVibration = 0.2f;
constexpr float ShakeSeconds = 0.5f;
constexpr Vec3 ShakeStrength{10, 10, 0};
// Canvas units from the middle of the screen: to the right of the rectangle ad, and up to the banner's edge.
constexpr float AdBesideShift = 220;
constexpr float ContentRise = 6;

}  // namespace

UIComplete::UIComplete() {
    UseFade();
    view.BtnHome->onClick.Connect(*this, &UIComplete::OnHomeClick);
    view.BtnNext->onClick.Connect(*this, &UIComplete::OnNextClick);
    view.BtnReward->onClick.Connect(*this, &UIComplete::OnScaleReward);
}

void UIComplete::PrepareDataMission(const RaceFigures& race, const RaceRewards& rewards, bool forLose) {
    OnPrepareShow(ModeOption::Mission, ResultSheet::Mission(race, rewards, forLose));
}

void UIComplete::PrepareCompleteChallenge(const RaceFigures& race, const RaceRewards& rewards,
                                          ChallengeType challengeType, int target) {
    OnPrepareShow(ModeOption::Challenge, ResultSheet::Challenge(race, rewards, challengeType, target));
}

void UIComplete::OnPrepareCompleteEndless(const RaceFigures& race, const RaceRewards& rewards) {
    OnPrepareShow(ModeOption::Endless, ResultSheet::Endless(race, rewards));
}

void UIComplete::OnPrepareCompleteSpecialLevel(const RaceFigures& race, const RaceRewards& rewards) {
    OnPrepareShow(ModeOption::Special, ResultSheet::Special(race, rewards));
}

void UIComplete::OnPrepareCompleteDual(const RaceFigures& race, const RaceRewards& rewards, bool canWin, bool isCrash) {
    OnPrepareShow(ModeOption::Dual, ResultSheet::Dual(race, rewards, canWin));
    // Must follow OnPrepareShow, which sets showGift to true. A crash means no gift box.
    showGift = !isCrash;
}

void UIComplete::OnPrepareShow(ModeOption mode, ResultSheet result) {
    currentMode = mode;
    // The sheet is kept as a member because counting, stamping and payout read it long after this
    // call.
    sheet = std::move(result);
    showGift = true;
    // The screen object is reused, so the guards of the last result are cleared; otherwise its
    // buttons would do nothing.
    isTripled = isLeaving = false;

    view.uIGiftBox->SetActive(false);
    // The payout of the last result may have faded the content to 0.
    view.content->SetAlpha(1);
    view.content->SetActive(false);
    view.titleTextAnim->SetActive(false);
    view.titleTextAnim->SetText(sheet.title);
    view.titleTextAnim->SetColor(sheet.isFailure ? Theme::Red : Theme::Amber);
    view.board->Fill(sheet);
    view.buttons->SetActive(false);
    view.BtnNext->SetText(sheet.offersReplay ? "REPLAY" : "NEXT");
    view.BtnNext->SetIcon(Sprite::Icon(sheet.offersReplay ? "replay" : "flag-checkered"));
    // The race has stopped, and the screen may wait a few seconds to show: what it will show is painted meanwhile.
    UiRehearsal::Queue(rectTransform(), true, 1, UiRehearsal::LargeDrawings::Too);
    // The title is inactive at this point, so it is queued separately, at the scale from which its
    // animation starts.
    UiRehearsal::Queue(view.titleTextAnim->rectTransform(), false, view.animTitle->startScale,
                       UiRehearsal::LargeDrawings::Too);
    UIManager::RehearseEffects();
}

void UIComplete::OnEnable() {
    TheAds().OnRewardComplete.Connect(*this, &UIComplete::OnReward);
}

void UIComplete::OnDisable() {
    PopupBase::OnDisable();
    // Ends a running shake at once, so that the content is not left off its place.
    Tweens::Complete(view.content->transform());
    // The controller may already be gone when the screen is disabled, so it is asked for as a
    // pointer and checked.
    if (AdsController* ads = AdsController::Instance()) ads->OnRewardComplete.Disconnect(*this);
}

void UIComplete::ShowCompleted() {
    TheAds().ShowMrec(MrecName::Mrec_End_Level, true);
    // To the right of the rectangle ad where there is one, and in the middle where there is none.
    const bool adBeside = TheAds().AdsAllowed() && TheAds().UseAdmobMrec();
    Widget{*view.content}.At(Anchor::Center, adBeside ? AdBesideShift : 0, ContentRise);
    // With a gift, the board waits for the callback of the gift box; without one it shows right
    // away.
    if (showGift) return view.uIGiftBox->OnShowGiftBox([this] { OnShowComplete(); });
    OnShowComplete();
}

void UIComplete::HideStart() {
    TheAds().HideMrec(MrecName::Mrec_End_Level);
    UIManager::ShowWinParticle(false);
}

void UIComplete::OnShowComplete() {
    view.content->SetActive(true);
    SoundFX::winCongratulationSnd();
    view.board->CountUp(sheet, [this] { StampTitle(); });
    UIManager::ShowWinParticle(!sheet.isFailure);
}

void UIComplete::StampTitle() {
    // The title is put into its starting state before it is activated, so that it does not flash
    // up at its final size.
    view.animTitle->PreAnimIn();
    view.titleTextAnim->SetActive(true);
    view.animTitle->AnimIn([this] { OnStamped(); });
}

void UIComplete::OnStamped() {
    Device::Vibrate(StampVibration);
    SoundFX::vibrateSnd();
    // The buttons come last, so the player cannot leave by them while the amounts are still
    // counting.
    view.buttons->SetActive(true);
    // Three times nothing is nothing: no ad is asked for it.
    view.BtnReward->SetActive(sheet.rewards.totalGold() > 0);
    Tweens::ShakePosition(*this, view.content->transform(), ShakeStrength, ShakeSeconds);
}

bool UIComplete::Leave() {
    // The exchange sets the flag and returns its old value: the first call gets false and goes on,
    // any later one gets true and stops. A double click therefore pays out once.
    if (std::exchange(isLeaving, true)) return false;
    view.buttons->SetActive(false);
    UIManager::ShowWinParticle(false);
    TheAds().HideMrec(MrecName::Mrec_End_Level);
    return true;
}

void UIComplete::OnHomeClick() {
    if (Leave()) TheRoute().garage().PrepareGarage();
}

void UIComplete::OnNextClick() {
    if (!Leave()) return;
    // Only a completed mission moves on to the next level. After a lost one the level stays, and
    // the button reads REPLAY.
    if (currentMode == ModeOption::Mission && !sheet.isFailure) TheRoute().SetNextLevel(true);
    ShowPayout(sheet.rewards.totalGold());
}

void UIComplete::OnScaleReward() {
    TheAds().ShowReward(ADTYPE::X3Gold);
}

void UIComplete::OnReward(ADTYPE reward) {
    // The signal also brings rewards of other types. The type is tested first, so that a foreign
    // reward does not use up the single tripling.
    if (reward != ADTYPE::X3Gold || std::exchange(isTripled, true)) return;
    // The gold is paid before Leave is asked, so a reward that arrives after the player has left
    // still counts; only the payout popup is skipped then.
    const int tripled = TheRoute().purse().PayTripledGold(sheet.rewards.totalGold());
    if (Leave()) ShowPayout(tripled);
}

void UIComplete::ShowPayout(int gold) {
    // Handed to CheckLevelUp, which runs it only if there is a level-up to announce, to clear the
    // board from behind that popup.
    const Action fadeAway = [this] { Tweens::Fade(*this, *view.content, 0, FadeSeconds).SetEase(Ease::Linear); };
    const int gems = sheet.rewards.gems;
    UIManager::ShowReward(gold, gems, 0, gems == 0, [fadeAway] { AfterResult::CheckLevelUp(fadeAway); });
}

}  // namespace nm
