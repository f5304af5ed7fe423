/*
 * Shows a card for each mode and either passes a tap on to the set-up screen or answers it with a
 * short notice. The cards' status is refreshed before the panel comes in, and a newly unlocked
 * mode is announced only once the panel stands. An accepted mode goes to the owning screen, which
 * closes this panel and opens the next.
 */
#include "menus/setup/popup_select_mode.h"

#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "engine/tween/tweens.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/home/ui_home.h"
#include "menus/rules/mode_unlocks.h"
#include "menus/setup/button_select_mode.h"
#include "menus/setup/ui_select_level.h"

namespace nm {
namespace {

constexpr float NoticeSeconds = 1;

}  // namespace

PopupSelectMode::PopupSelectMode(UISelectLevel& uiSelectLevel) : SetupPanel(uiSelectLevel) {
    using enum ModeOption;
    // Below the toasts' place under the top bar, and in the middle of what is left, however tall the screen.
    const auto below = AddGroup(AddContentArea(*this), "belowToasts").Fill(0, Theme::BelowToasts, 0, 0);
    const auto row = AddRow(below, "modes", 20).Sized(1840, 720);
    for (const ModeOption mode : {Mission, Endless, Dual, PoliceChase, Challenge}) {
        ButtonSelectMode* button = AddWidget<ButtonSelectMode>(row, "Btn" + std::string{NameOf(mode)}, mode);
        button->onClick.Connect(*this, [this, button] { OnSelectMode(*button); });
        buttons.push_back(button);
    }
    // The buttons are stored in the order of the list above, so Enter presses Mission.
    buttons.front()->SetKey(Key::Enter);

    const auto bubble = AddPanel(*this, "notice", Looks::Leaning(Looks::Red)).FitWidth().Height(110).CenterY(200);
    txtNotice = AddText(bubble.AsRow().Padding(56, 0, 56, 0).Hidden(), "txtNotice", "", Type::Title);
    notice = &bubble.Add<UIAnimPopup>();
    notice->offsetIn = {0, -40};
    notice->playonEnable = true;
}

void PopupSelectMode::PrepareShow() {
    UIManager::AnimFadeHome(false);
    notice->SetActive(false);
    UIManager::UpdateTopBar(
        true, [this] { BackToHome(); }, "SELECT MODE");
    for (ButtonSelectMode* button : buttons) button->UpdateStatus();
}

// One opening announces one mode at most, and marks it as done so that it is not announced again.
void PopupSelectMode::ShowCompleted() {
    const ModeUnlock* unlock = FirstUnannouncedMode(TheData());
    if (!unlock) return;
    TheData().SetTutorialDone(unlock->announced);
    UIToast::Toast(unlock->toast);
}

// The wallpaper starts to fade while the panel leaves, but UIHome::Return has to wait until the
// panel is off.
void PopupSelectMode::BackToHome() {
    uiSelectLevel.SetBackGround(false);
    Close(UIHome::Return);
}

void PopupSelectMode::OnSelectMode(const ButtonSelectMode& button) {
    const ModeOption mode = button.modeType;
    if (mode == ModeOption::ComingSoon) return ShowNotice("Calm down, it's coming soon!");
    const GameConfig& config = TheData().gameConfig;
    if (!IsModeUnlocked(config, ThePlayer(), mode)) return ShowNotice(ReachLevelText(LevelOfMode(config, mode)));
    uiSelectLevel.OnSelectedMode(mode);
}

void PopupSelectMode::ShowNotice(const std::string& text) {
    txtNotice->SetText(text);
    StopAllSequences();
    StartSequence(Notice());
}

// A way out that is still playing must be killed, since its end would switch the new notice off.
// Going off and on again replays the entrance, which depends on the object being enabled.
Sequence PopupSelectMode::Notice() {
    Tweens::KillOwnedBy(*notice);
    notice->SetActive(false);
    notice->SetActive(true);
    co_await WaitSeconds(NoticeSeconds);
    notice->AnimOut([this] { notice->SetActive(false); });
}

}  // namespace nm
