/*
 * Builds the quest page: a header with the countdown, the quest list, and the word hunt card
 * beside it. Texts and the reward start empty here and get their values from Rebuild, FillWordHunt
 * and Update.
 */
#include "meta/common/flourishes.h"
#include "meta/daily/pop_daily_quest.h"

namespace nm {

PopDailyQuest::View::View(GameObject& root) {
    contentAnim = AddPage(root, "contentAnim");
    const auto page = AddColumn(contentAnim, "page", 20).Height(816);

    const auto head = AddRow(page, "head").Height(72);
    AddImage(head, "icon", Sprite::Svg("quests")).Sized(72);
    AddText(head, "title", "TODAY'S QUESTS", Type::Title);
    AddSpacer(head);
    AddCaption(head, "caption", "NEW QUESTS IN");
    // Keeps only the pill's text, which Update rewrites with the time left.
    txtTimeCountDown = &AddCurrencyPill(head, "countDown", Sprite::Svg("stopwatch")).Width(240)->text;

    const auto body = AddRow(page, "body", 28);
    contentParent = AddColumn(body, "contentParent", 20);
    // Placed beside contentParent and not inside it, because Rebuild destroys all children of
    // contentParent. The word hunt card hangs on the body for the same reason.
    txtEmpty = AddCaption(body, "txtEmpty", "No quests yet. Come back tomorrow!").FontSize(44).Floating();
    AddWordHunt(body->gameObject());
}

void PopDailyQuest::View::AddWordHunt(GameObject& parent) {
    const auto card = AddPanel(parent, "wordHunt", JackpotLook).Width(600);
    wordHunt = card;
    AddShine(AddGroup(card, "window").Fill(4).Clipped(), "shine").Sized(560).CenterY(-60);
    AddText(card, "title", "WORD HUNT", Type::Title).Tinted(Theme::Amber).Top(24);
    txtNameDailyText = AddText(card, "txtNameDailyText", "").StretchX(24, 24).Top(96).Height(44);
    const auto well = AddPanel(card, "well", Looks::Well).StretchX(32, 32).Top(160).Height(130);
    txtWordToFind =
        AddText(well, "txtWordToFind", "", {.typeface = Typeface::BoldItalic, .size = 96}).Fill(16, 0, 16, 0);
    rewardDailyText = AddReward(card, "reward", {}).Sized(300, 250).Bottom(156);

    const auto foot = AddGroup(card, "foot").Sized(400, Theme::ButtonHeight).Bottom(36);
    // The negative inset lets the glow spread 90 units beyond the button, which fills the same
    // foot.
    effectLightButton = AddGlow(foot, "effectLightButton", Theme::Amber).Fill(-90);
    // Starts in the plain style; FillWordHunt makes it Primary while a reward is due.
    btnClaimRewardDailyText = AddButton(foot, "btnClaimRewardDailyText", ButtonKind::Normal, "CLAIM").Fill();
    onClaimed = AddClaimedMark(card, "onClaimed", 220);
}

}  // namespace nm
