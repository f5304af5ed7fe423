/*
 * Builds one row per achievement the first time the data may be shown, then reuses the rows and
 * refreshes them on each showing. LoadData creates the rows, FillData brings them up to date and
 * sums them up in the header. The rows point into the player's achievement data instead of holding
 * copies, so a claim made in a row changes that data directly.
 */
#include "menus/achievements/ui_achievement.h"

#include <fmt/format.h>

#include "core/ui/helpers.h"
#include "core/ui/kit/kit.h"
#include "flow/ui_manager.h"
#include "menus/achievements/ui_achievement_item.h"
#include "menus/common/managers.h"
#include "menus/home/ui_home.h"
#include "services/game_services_manager.h"

namespace nm {

UIAchievement::UIAchievement() {
    UseFade();
    AddWallpaper(*this);
    const auto content = AddContentArea(*this).AsColumn(8);
    contentAnim = &content.Add<UIAnimPopup>();
    contentAnim->offsetIn = {0, -50};
    contentAnim->playonEnable = true;

    const auto header = AddRow(content, "header", 20).Height(92).Padding(10, 0, 20, 0);
    AddImage(header, "icon", Sprite::Svg("medal")).Sized(84);
    AddText(header, "caption", "COMPLETED", Type::Heading);
    totalCompleteTxt = AddText(header, "totalCompleteTxt", "", Type::Title).Tinted(Theme::Amber);
    totalCompleteFill = AddBar(header, "totalCompleteFill", Looks::Amber).Sized(420, 22);
    AddSpacer(header);
    const auto viewAchievement =
        AddButton(header, "viewAchievement", ButtonKind::Normal, "MY ACCOUNT", Sprite::Icon("account"));
    viewAchievement.FontSize(38).Height(84)->onClick.Connect(*this, &UIAchievement::OnViewAchievement);
    list = AddScrollGrid(content, "list", 2, 204);
}

void UIAchievement::PrepareShow(bool onInit) {
    if (onInit) LoadData();
    // The back button lets the content slide out first and returns home when that animation has
    // ended.
    UIManager::UpdateTopBar(
        true, [this] { contentAnim->AnimOut(UIHome::Return); }, "ACHIEVEMENT");
}

void UIAchievement::ShowStart() {
    if (GameServicesManager::Instance()->IsLoggedIn()) LoadData();
    UIManager::AnimFadeHome(false, true);
    // Has to come before the search below: refreshing a row can make it claimable, and the list
    // scrolls to the first such row.
    FillData();
    const auto waiting = std::ranges::find_if(uiItemList, &UIAchievementItem::canClaim);
    if (waiting != uiItemList.end()) Helpers::BringChildIntoView((*waiting)->rectTransform(), *list, true);
}

void UIAchievement::LoadData() {
    // Makes repeated calls harmless: both PrepareShow and ShowStart may ask for the rows during
    // one showing.
    if (!uiItemList.empty()) return;
    // Taken by reference, since each row keeps a reference to its element. The elements must stay
    // where they are for as long as the rows exist.
    for (AchievementModel& achievement : TheData().achievementData.datas) {
        uiItemList.push_back(AddWidget<UIAchievementItem>(list, "item", achievement));
    }
}

void UIAchievement::FillData() {
    for (UIAchievementItem* item : uiItemList) item->FillData();
    const auto completed = std::ranges::count_if(uiItemList, &UIAchievementItem::isCompleted);
    totalCompleteTxt->SetText(fmt::format("{}/{}", completed, uiItemList.size()));
    // With no rows the count is zero too, so this also avoids dividing zero by zero. Three of
    // twelve give "3/12" and a fill of 0.25.
    totalCompleteFill->SetFill(completed == 0 ? 0
                                              : static_cast<float>(completed) / static_cast<float>(uiItemList.size()));
}

void UIAchievement::OnViewAchievement() {
    GameServicesManager::Instance()->ShowAchievementsUI();
}

}  // namespace nm
