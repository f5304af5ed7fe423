/*
 * Drives one popup that serves as garage settings and as pause menu. PrepareShow comes first and
 * records which of the two it is; the show and hide steps then act on that flag. Leaving goes
 * through the animation out, except for Home, which hands over to the garage step.
 */
#include "menus/settings/ui_setting.h"

#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "flow/steps/garage_entry.h"
#include "flow/steps/race_purse.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/home/ui_home.h"
#include "services/consent/ump.h"
#include "services/more_games/ui_more_game.h"

namespace nm {

UISetting::UISetting() {
    UseFade();
    view.btnContinue->onClick.Connect(*this, &UISetting::OnContinueGame);
    view.btnResume->onClick.Connect(*this, &UISetting::OnContinueGame);
    view.btnHome->onClick.Connect(*this, &UISetting::BackToHome);
    view.btnPrivacy->onClick.Connect(*this, &UISetting::OnPrivacy);
    view.btnMoreGames->onClick.Connect(*this, [] { UIManager::ShowPopup<UIMoreGame>({.hideAll = false}); });
}

void UISetting::OnDisable() {
    // Home and Continue wait for the pause menu to have opened, so that a press meant for the race cannot hit them.
    if (isRace) ShowRaceButtons(false);
    PopupBase::OnDisable();
}

void UISetting::PrepareShow(bool inRace) {
    // The top bar's action plays the content out and passes UIHome::Return along to it.
    UIManager::UpdateTopBar(
        true, [this] { view.contentAnim->AnimOut(UIHome::Return); }, "SETTING");
    OnCheckRoad(inRace);
}

// The two sets are exact opposites, so the popup can be reused for either place without leftovers
// of the other.
void UISetting::OnCheckRoad(bool inRace) {
    isRace = inRace;
    for (GameObject* part : {view.BGSetting, view.groupButtonGarage}) part->SetActive(!isRace);
    for (GameObject* part : {view.BGPause, view.pauseHeader, view.GroupButtonPause}) part->SetActive(isRace);
}

void UISetting::ShowStart() {
    UIManager::AnimFadeHome(false, !isRace);
}

void UISetting::ShowCompleted() {
    // In the garage this shows nothing, as both buttons sit in GroupButtonPause, which is inactive
    // there.
    ShowRaceButtons(true);
    TheData().SaveDailyQuest();
}

void UISetting::ShowRaceButtons(bool isShown) {
    view.btnHome->SetActive(isShown);
    view.btnContinue->SetActive(isShown);
}

void UISetting::OnContinueGame() {
    // The race is not resumed here: ResumeRace is handed to the closing animation.
    view.contentAnim->AnimOut(UIManager::ResumeRace);
}

void UISetting::BackToHome() {
    if (TheRoute().raceSetup().currentMode == ModeOption::Event) TheRoute().purse().LockEvent();
    TheRoute().garage().PrepareGarage();
}

void UISetting::OnPrivacy() {
    // The callback also comes without an error, and then there is nothing to tell the player.
    UMP::Instance()->ShowPrivacyOptionsForm(view.btnPrivacy, [](const ConsentSdk::Error& error) {
        if (error) UIToast::Toast(*error, false, ToastType::Error);
    });
}

}  // namespace nm
