// The HUD's operations that only hand a value to one of its widgets.

#include "core/data/data_manager.h"
#include "core/data/race_setup.h"
#include "core/ui/kit/kit.h"
#include "race/game_race_controller.h"
#include "race/hud/challenge_infor.h"
#include "race/hud/gauges.h"
#include "race/hud/item_widgets.h"
#include "race/hud/touch_controls.h"
#include "race/hud/ui_combo.h"
#include "race/hud/ui_fake_player.h"
#include "race/hud/ui_ingame_controller.h"
#include "race/tutorials/tutorial_ingame_manager.h"
#include "world/vehicles/input_manager.h"

namespace nm {
namespace {

constexpr float TargetBannerTime = 4;  // seconds

}  // namespace

void UIIngameController::SetLevelText(const std::string& text) const {
    view.levelText->SetText(text);
}

// The caller gives the targets, while the time of four seconds is fixed here for each challenge
// type.
void UIIngameController::ShowChallengeInfor(ChallengeType type, float targetPoint, float targetSecond) const {
    view.challengeInfor->SetTargetText(type, targetPoint, targetSecond, TargetBannerTime);
}

// The tag gets the whole rival and the transform of its car; the progress bar needs just the
// avatar.
void UIIngameController::ShowRivalTag(const FakeInfor& rival, const Transform& car) const {
    view.rivalTag->FillData(rival, car);
    view.progress->ShowRival(rival.aiPlayerAvatar);
}

// The control scheme is read from the player's data at the time of the call, so a later change of
// it reaches the panel through another call.
void UIIngameController::LoadInGameController() const {
    view.inputPannel->Arrange(ThePlayer().controlVihecle);
}

// Callers pass the seconds alone. Whether the race has a limit is read from its clock on each
// call.
void UIIngameController::SetTimerText(float seconds) const {
    view.timer->SetTime(seconds, raceController->clock().hasLimit);
}

void UIIngameController::AnimExtraTime(const std::string& seconds) const {
    view.uiCombo->AnimExtraTime(seconds);
}

void UIIngameController::SetDistanceText(const std::string& text) const {
    view.inputPannel->distanceText->SetText(text);
}

void UIIngameController::SetProgressBar(float share) const {
    view.progress->SetProgress(share);
}

// This drives the same progress widget as SetProgressBar, through a separate setter for the rival.
void UIIngameController::UpdateAiProgress(float share) const {
    view.progress->SetRivalProgress(share);
}

void UIIngameController::SetSpeedText(const std::string& text) const {
    view.speedometer->SetSpeed(text);
}

void UIIngameController::SetSpeedBar(float value, int gear) const {
    view.speedometer->SetRevs(value, gear);
}

void UIIngameController::ShowHighSpeed(bool isShow) const {
    view.highSpeed->Show(isShow);
}

void UIIngameController::SetHighSpeedTime(float seconds) const {
    view.highSpeed->SetTime(seconds);
}

void UIIngameController::ShowOpposite(bool isShow) const {
    view.opposite->Show(isShow);
}

void UIIngameController::SetOppositeTime(float seconds) const {
    view.opposite->SetTime(seconds);
}

void UIIngameController::SetGoldBonusDistanceText(const std::string& text, bool useScale) const {
    view.GoldBonusDistance->Set(text, useScale);
}

void UIIngameController::SetStartPointParticle(const Vec3& worldPosition) const {
    view.currency->SetStartPoint(worldPosition);
}

void UIIngameController::UpdateGoldValue(int total) const {
    view.currency->UpdateGoldValue(total);
}

void UIIngameController::UpdateDiamondValue(int total) const {
    view.currency->UpdateDiamondValue(total);
}

// The slot is an index into listCountDownItem, counted from 0. Begin, the fill updates and the
// reading back must use the same slot to reach the same widget.
void UIIngameController::OnCountDownItem(ItemType type, int slot) const {
    view.listCountDownItem.at(slot)->Begin(type);
}

void UIIngameController::UpdateCountDownItemProcess(float share, int slot) const {
    view.listCountDownItem.at(slot)->SetFill(share);
}

// The share is read back from the widget; the HUD keeps no copy of its own here.
float UIIngameController::countDownItemFill(int slot) const {
    return view.listCountDownItem.at(slot)->fill();
}

// The callback is taken by value and moved on, so nothing of it is kept in the HUD.
void UIIngameController::OpenEndlessGiftBox(std::function<void(ItemType)> onComplete) const {
    view.endlessGiftbox->OpenEndlessGiftBox(std::move(onComplete));
}

void UIIngameController::UpdateNitroProcess(float share) const {
    view.inputPannel->nitroSlider->SetFill(share);
}

// Showing the nitro button takes the ad button away, but hiding it does not bring the ad button
// back. After a call with false, whoever wants the ad offer on screen must activate it separately.
void UIIngameController::StatusBtnNitro(bool isShow) const {
    view.inputPannel->nitroBtn->SetActive(isShow);
    if (isShow) view.inputPannel->nitroAdReward->SetActive(false);
}

// WatchAdNitro calls this just before it asks for the ad.
void UIIngameController::ClearCached() const {
    inputManager.ClearCached();
}

bool UIIngameController::isUseTutorial() const {
    return view.tutorialIngameManager->isUseTutorial();
}

TutorialID UIIngameController::stepOnScreen() const {
    return view.tutorialIngameManager->step();
}

void UIIngameController::RehearseLessons(const std::vector<TutorialID>& steps) const {
    view.tutorialIngameManager->Rehearse(steps);
}

// The lesson is given the rectangle of the real button, so it refers to the control wherever
// Arrange has put it.
void UIIngameController::ShowTutorialHoldGas() const {
    view.tutorialIngameManager->TutorialHoldGas(view.inputPannel->gasBtn->rectTransform());
}

void UIIngameController::ShowTutorialUseNitro() const {
    view.tutorialIngameManager->TutorialUseNitro(view.inputPannel->nitroBtn->rectTransform());
}

// The side is used twice, to pick the steering button and as an argument of the lesson. With
// isLeft true both mean the left, and they must stay in agreement.
void UIIngameController::ShowTutorialDestroyBot(bool isLeft) const {
    const Button* arrow = isLeft ? view.inputPannel->leftSteerBtn : view.inputPannel->rightSteerBtn;
    view.tutorialIngameManager->TutorialDestroyBot(isLeft, arrow->rectTransform());
}

// This lesson refers to the gas button, as TutorialHoldGas does.
void UIIngameController::ShowTutorialPlayerDead() const {
    view.tutorialIngameManager->TutorialPlayerDead(view.inputPannel->gasBtn->rectTransform());
}

// Unlike the driving buttons, the camera button belongs to the view itself and not to the input
// panel.
void UIIngameController::ShowTutorialSwitchCam() const {
    view.tutorialIngameManager->TutorialSwitchCam(view.switchCameraBtn->rectTransform());
}

// No step is named here: the call goes to the manager whichever lesson was started.
void UIIngameController::TutorialActionDone() const {
    view.tutorialIngameManager->Close();
}

// Meant to be paired with StepTalkEnded, which tells the same manager that the talk is over.
void UIIngameController::HoldStepForTalk() const {
    view.tutorialIngameManager->HoldForTalk();
}

void UIIngameController::StepTalkEnded() const {
    view.tutorialIngameManager->TalkEnded();
}

}  // namespace nm
