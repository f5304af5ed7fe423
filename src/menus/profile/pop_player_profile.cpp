/*
 * Runs the profile popup, which has a page of totals and a page for choosing an avatar. Showing it
 * refills the totals and fades the home screen out, and hiding it fades home back in. ShowPage is
 * the one place that switches pages, and the flag it sets decides whether the close button goes
 * back a page or leaves for home.
 */
#include "menus/profile/pop_player_profile.h"

#include <fmt/format.h>

#include "core/ui/helpers.h"
#include "core/ui/kit/kit.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/common/menu_pictures.h"
#include "menus/common/player_summary.h"
#include "menus/home/ui_home.h"
#include "menus/top_bar/ui_top_bar.h"

namespace nm {

PopPlayerProfile::PopPlayerProfile() {
    UseFade();
    view.frame->btnClose->onClick.Connect(*this, &PopPlayerProfile::OnClose);
    view.btnSelectAvatar->onClick.Connect(*this, &PopPlayerProfile::ShowSelectAvatar);
}

void PopPlayerProfile::Awake() {
    for (const AvatarData& avatar : TheData().avatarData.listAvatar) {
        Cell* cell = listUISelectItemAvatar.emplace_back(view.AddAvatarCell(AvatarPicture(avatar.id)));
        cell->onClick.Connect(*this, [this, id = avatar.id] { OnSelectAvatar(id); });
    }
}

void PopPlayerProfile::ShowStart() {
    FillData();
    UIManager::AnimFadeHome(false);
}

void PopPlayerProfile::HideStart() {
    UIManager::AnimFadeHome(true);
}

void PopPlayerProfile::FillData() {
    // Opening starts on the totals, even if the popup was last left on the avatar page.
    ShowPage(false);
    view.summary->Fill();
    CalculateMaxSpeed();

    const PlayerModel& player = ThePlayer();
    const CarData& cars = TheData().carData;
    view.txtTotalCarCollected->SetText(fmt::format("{}/{}", cars.OwnedCount(), cars.listCars.size()));
    // The current level is not done yet: at level 5, four missions count as done.
    view.txtTotalMapSuccess->SetText(player.currentLevel - 1);
    view.txtTotalTimeDrive->SetText(Helpers::FormatSecondsForProfile(player.totalTimeDrive));
    view.txtMaxSpeed->SetText(fmt::format("{} Km/h", static_cast<int>(maxSpeed)));
    view.txtTotalHighrisk->SetText(player.totalHighrisk);
    view.txtTotalGoldCollect->SetText(player.totalGoldCollect);
}

void PopPlayerProfile::CalculateMaxSpeed() {
    for (const CarModel& car : TheData().carData.listCars) {
        // Locked cars are skipped. The previous maximum takes part too, so the figure never falls
        // between calls.
        if (car.Unlock) maxSpeed = std::max(maxSpeed, car.maxSpeed().value);
    }
}

void PopPlayerProfile::ShowPage(bool avatars) {
    backInfor = avatars;
    view.frame->title->SetText(avatars ? "CHOOSE AVATAR" : "PROFILE");
    view.contentInfor->SetActive(!avatars);
    view.selectAvatar->SetActive(avatars);
}

void PopPlayerProfile::ShowSelectAvatar() {
    // The mark is set before the page appears. The page itself changes only when the old one has
    // animated out.
    FillSelectAvatar();
    view.contentInfor->AnimOut([this] { ShowPage(true); });
}

void PopPlayerProfile::ShowInfor() {
    // Choosing an avatar updates the top bar but not the summary, so the summary catches up here.
    view.summary->avatarPlayer->SetSprite(PlayerAvatar());
    view.selectAvatar->AnimOut([this] { ShowPage(false); });
}

void PopPlayerProfile::FillSelectAvatar() {
    int id = 0;
    // Cells are matched by position, counting from 1: the third cell is selected when avatarID is
    // 3. This needs the avatar list to hold the IDs 1, 2, 3 and so on in order.
    for (Cell* cell : listUISelectItemAvatar) cell->SetSelected(++id == ThePlayer().avatarID);
}

void PopPlayerProfile::OnSelectAvatar(int avatarID) {
    ThePlayer().avatarID = avatarID;
    FillSelectAvatar();
    UIManager::GetUI<UITopBar>()->UpdateAvatar();
}

void PopPlayerProfile::OnClose() {
    if (backInfor) return ShowInfor();
    view.frame->anim->AnimOut([] { UIManager::ShowPopup<UIHome>(); });
}

}  // namespace nm
