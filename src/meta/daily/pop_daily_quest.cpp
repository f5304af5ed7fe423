/*
 * Shows the selected quests as a list of widgets and the text quest as a separate word hunt card.
 * Rebuild refills both from the quest data, at each showing and whenever Update sees a reset. The
 * widgets and itemDailyText refer straight into that data, so a newly drawn set must be followed
 * by a Rebuild.
 */
#include "meta/daily/pop_daily_quest.h"

#include "core/data/data_manager.h"
#include "core/data/rules/quest_draw.h"
#include "core/ui/helpers.h"
#include "core/ui/ui_toast.h"
#include "flow/ui_manager.h"
#include "meta/common/flourishes.h"
#include "meta/common/prize.h"
#include "meta/daily/quest_texts.h"
#include "meta/daily/ui_select_daily_quest.h"

namespace nm {

PopDailyQuest::PopDailyQuest() {
    UseFade();
    view.btnClaimRewardDailyText->onClick.Connect(*this, &PopDailyQuest::OnClaimDailyText);
}

void PopDailyQuest::ShowStart() {
    // Runs before Rebuild, so that the list is filled after any catching up has been done.
    CatchUpQuestReset(ThePlayer(), Time::utcNow());
    Rebuild();
    UIManager::AnimFadeHome(false, true);
    UIManager::UpdateTopBar(
        true, [this] { OnBack(); }, "DAILY QUEST");
}

void PopDailyQuest::Update() {
    if (!isShow()) return;
    const DateTime now = Time::utcNow();
    // The new set is drawn first and then displayed; in the other order the screen would keep the
    // old quests.
    if (BookQuestReset(ThePlayer(), now)) {
        TheData().SelectDailyQuest();
        Rebuild();
    }
    view.txtTimeCountDown->SetText(Helpers::FormatTimeSpanToHour(TimeToNewQuests(ThePlayer(), now)));
}

void PopDailyQuest::Rebuild() {
    view.contentParent->DestroyChildren();
    // Cleared before the scan, because the new set may hold no text quest; the card is then hidden
    // and not filled.
    itemDailyText = nullptr;
    bool isEmpty = true;
    for (ItemDailyQuest& quest : TheData().dailyQuestData.listDailyQuests) {
        if (!quest.IsSelect) continue;
        isEmpty = false;
        if (quest.Type == DAILYQUEST_TYPE::TEXT) {
            itemDailyText = &quest;
        } else {
            AddWidget<UISelectDailyQuest>(view.contentParent, "quest", quest)->FillData();
        }
    }
    view.txtEmpty->SetActive(isEmpty);
    view.wordHunt->SetActive(itemDailyText);
    if (itemDailyText) FillWordHunt();
}

void PopDailyQuest::FillWordHunt() {
    // Needs itemDailyText to be set. Rebuild checks that, and the claim button sits inside the
    // card that is hidden when it is null.
    ItemDailyQuest& quest = *itemDailyText;
    const auto& words = TheData().wordDataList;
    // The index wraps round the word list: with 5 words, index 7 picks words[2]. The list must not
    // be empty, as the remainder would divide by zero.
    const std::string& word = words[static_cast<size_t>(ThePlayer().indexDailyText) % words.size()];
    quest.NameAfterWord(word);
    view.txtNameDailyText->SetText(quest.Name);
    const bool isBeingHunted = ThePlayer().currentWordID == ThePlayer().indexDailyText;
    view.txtWordToFind->SetText(ColouredWord(word, isBeingHunted, ThePlayer().currentLetterID));

    const Currency currency = CurrencyOf(quest.TypeReward);
    view.rewardDailyText->Set(HeapOf(currency), std::to_string(quest.CurrentValueReward));
    view.rewardDailyText->SetColor(ColorOf(currency));
    const bool isDue = quest.CanClaim && !quest.IsClaimed;
    view.btnClaimRewardDailyText->SetKind(isDue ? ButtonKind::Primary : ButtonKind::Normal);
    view.effectLightButton->SetActive(isDue);
    view.onClaimed->SetActive(quest.IsClaimed);
}

void PopDailyQuest::OnClaimDailyText() {
    // The button can be pressed before the word is complete, since only its style changes, so the
    // press is answered with a reason.
    if (!itemDailyText->CanClaim) return UIToast::Toast("You have not completed the word you are looking for!");
    if (!ClaimQuest(*itemDailyText)) return;
    // Refilling drops the glow and switches the claimed mark on, so the stamp then plays on a
    // visible mark.
    FillWordHunt();
    view.onClaimed->StampIn();
}

void PopDailyQuest::OnBack() {
    view.contentAnim->AnimOut(UIManager::ReturnHome);
}

}  // namespace nm
