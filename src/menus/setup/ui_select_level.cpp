/*
 * Holds the pages of the set-up and leads from the choice of a mode to the page for that mode. The
 * chosen mode goes into the route first, then the mode page closes, and its end opens the next
 * page. The pages call back here for the wallpaper and for the way back to the modes.
 */
#include "menus/setup/ui_select_level.h"

#include "core/audio/music_manager.h"
#include "core/ui/kit/kit.h"
#include "engine/tween/tweens.h"
#include "flow/steps/banners.h"
#include "flow/steps/start_up.h"
#include "menus/common/managers.h"
#include "menus/setup/popup_dual_challenge.h"
#include "menus/setup/popup_option_endless.h"
#include "menus/setup/popup_select_level.h"
#include "menus/setup/popup_select_mode.h"
#include "menus/setup/popup_select_way.h"

namespace nm {
namespace {

constexpr float BackGroundSeconds = 0.15f;

// Without the remote setting the banner is left alone in both directions, and nothing is asked of
// it before start-up is done.
void ShowBanner(bool show) {
    if (TheRoute().startUp().InitDone() && TheData().remoteConfig.DecreaseNativeBanner)
        TheRoute().banners().SetShowNativeBanner(show);
}

}  // namespace

UISelectLevel::UISelectLevel() {
    UseFade();
    BackGround = &AddWallpaper(*this).Add<CanvasGroup>();
    const SetupChoices choices = SetupChoices::Load();
    // Each Page value below PageCount needs its panel here, because HidePanels goes through the
    // whole array without a null check.
    panels[Modes] = AddWidget<PopupSelectMode>(*this, "selectMode", *this).Hidden();
    panels[Missions] = AddWidget<PopupSelectLevel>(*this, "selectLevel", *this).Hidden();
    panels[Dual] = AddWidget<PopupDualChallenge>(*this, "dualChallenge", *this, choices).Hidden();
    panels[Endless] = AddWidget<PopupOptionEndless>(*this, "optionEndless", *this, choices).Hidden();
    panels[Way] = AddWidget<PopupSelectWay>(*this, "selectWay", *this).Hidden();
}

void UISelectLevel::ShowStart() {
    MusicManager::PlayMusic(false);
    HidePanels();
    ShowSelectMode();
}

void UISelectLevel::ShowCompleted() {
    ShowBanner(false);
    TheRoute().SetNextLevel(false);
}

void UISelectLevel::HideStart() {
    HidePanels();
    ShowBanner(true);
}

// This also cancels the rest of a Close under way, whose end does nothing when its panel is no
// longer active.
void UISelectLevel::HidePanels() {
    for (SetupPanel* panel : panels) panel->SetActive(false);
}

void UISelectLevel::ShowSelectMode() {
    panels[Modes]->Open();
}

void UISelectLevel::OnSelectedMode(ModeOption modeOption) {
    // The mode must be stored before the next page opens: the traffic page reads it from the route
    // to decide its lock.
    TheRoute().SetMode(modeOption);
    panels[Modes]->Close([this, modeOption] {
        switch (modeOption) {
            case ModeOption::Mission: return panels[Missions]->Open();
            case ModeOption::Dual: return panels[Dual]->Open();
            case ModeOption::Endless: return panels[Endless]->Open();
            // PoliceChase and Challenge have no page of their own and come here.
            default: return panels[Way]->Open();
        }
    });
}

void UISelectLevel::SetBackGround(bool isOn) {
    // An unfinished fade is stopped first, or two of them would pull the same alpha in different
    // directions.
    Tweens::Kill(*BackGround);
    Tweens::Fade(*this, *BackGround, isOn ? 1 : 0, BackGroundSeconds).SetEase(Ease::Linear);
}

}  // namespace nm
