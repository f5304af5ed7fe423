/*
 * Shows one quest as a row with its picture, progress and reward, and pays it on request.
 * ClaimQuest changes the quest data and pays; the row then redraws itself from that data through
 * FillState. The word hunt card claims through the same function, so both follow one rule.
 */
#include "meta/daily/ui_select_daily_quest.h"

#include "core/data/catalogues/daily_quest_data.h"
#include "engine/tween/tweens.h"
#include "meta/common/flourishes.h"
#include "meta/common/prize.h"
#include "meta/daily/quest_texts.h"

namespace nm {
namespace {

constexpr float BarSeconds = 0.8f;

Sprite PictureOf(DAILYQUEST_TYPE type) {
    switch (type) {
        case DAILYQUEST_TYPE::DISTANCE_ENDLESS: return Sprite::Svg("mode_endless");
        case DAILYQUEST_TYPE::PLAYDUAL: return Sprite::Svg("mode_dual");
        case DAILYQUEST_TYPE::HIGHRISK: return Sprite::Svg("overtake");
        case DAILYQUEST_TYPE::NITRO: return Sprite::Svg("flame");
        // Types without a picture of their own get the finish flag.
        default: return Sprite::Svg("finish_flag");
    }
}

}  // namespace

bool ClaimQuest(ItemDailyQuest& quest) {
    // The order matters: an unfinished quest returns before the exchange, so its IsClaimed stays
    // false. For a finished one the exchange sets the flag and returns the old value, so a second
    // call returns false and pays nothing.
    if (!quest.CanClaim || std::exchange(quest.IsClaimed, true)) return false;
    const Prize prize{CurrencyOf(quest.TypeReward), quest.CurrentValueReward};
    Pay(prize);
    Announce(prize);
    return true;
}

UISelectDailyQuest::UISelectDailyQuest(ItemDailyQuest& data) : data(data) {
    gameObject().AddComponent<Panel>(Looks::Card);
    const auto row = Widget{*this}.AsRow(28).Padding(28, 24, 28, 24);
    AddImage(AddPanel(row, "badge", Looks::Inset).Sized(156), "picture", PictureOf(data.Type)).Fill(18);

    const auto middle = AddColumn(row, "middle", 14);
    AddText(middle, "txtNameMission", data.text(), Type::Heading).StretchX().Height(56).Align(TextAlign::Left);
    // Holds the progress row, the completed text and the claim button in one place; FillState
    // chooses which of them are seen.
    const auto status = AddGroup(middle, "status").Height(88);
    ProgressDailyQuest = AddRow(status, "ProgressDailyQuest", 20);
    currentProgress = AddBar(ProgressDailyQuest, "currentProgress").Height(28);
    txtProgress = AddText(ProgressDailyQuest, "txtProgress", "", Type::Number).Tinted(Theme::Cyan).Width(130);
    txtCompleted = AddText(status, "txtCompleted", "COMPLETED!", Type::Number).Tinted(Theme::Green).Left();
    btnSelect = AddButton(status, "btnSelect", ButtonKind::Primary, "CLAIM").Sized(280, 84).Right(10);
    btnSelect->SetKey(Key::Enter);
    btnSelect->onClick.Connect(*this, &UISelectDailyQuest::OnSelect);

    const Currency currency = CurrencyOf(data.TypeReward);
    const auto reward = AddReward(row, "reward", HeapOf(currency), std::to_string(data.CurrentValueReward));
    reward.FontSize(44).Tinted(ColorOf(currency)).Sized(170, 172);
    onClaimed = AddClaimedMark(*this, "onClaimed", 130);
    onClaimed->MoveSealRight(48);
    halo = AddHalo(*this, "halo");
}

void UISelectDailyQuest::FillData() {
    FillState();
    // Caps the stored value itself and not just the display, so progress beyond the target is
    // dropped from the quest data.
    data.CurrentValue = std::min(data.CurrentValue, data.ValueRequest);
    currentProgress->SetFill(0);
    // The bar grows from empty at each fill: 2.5 out of 5 ends at 0.5. ValueRequest is the divisor
    // and must not be zero.
    Tweens::Fill(*this, *currentProgress, RoundTo(data.CurrentValue, 1) / data.ValueRequest, BarSeconds);
    txtProgress->SetText(QuestProgressText(data));
}

void UISelectDailyQuest::FillState() {
    // Three states result: unfinished shows the progress row; finished but unclaimed shows the
    // completed text, button and halo; claimed keeps the completed text and adds the claimed mark.
    const bool isDue = data.CanClaim && !data.IsClaimed;
    ProgressDailyQuest->SetActive(!data.CanClaim);
    txtCompleted->SetActive(data.CanClaim);
    btnSelect->SetActive(isDue);
    halo->SetActive(isDue);
    onClaimed->SetActive(data.IsClaimed);
}

void UISelectDailyQuest::OnSelect() {
    if (!ClaimQuest(data)) return;
    // Hides the button and switches the mark on, so the stamp plays on a visible mark. The bar is
    // left as it is, since FillData is not run again.
    FillState();
    onClaimed->StampIn();
}

}  // namespace nm
