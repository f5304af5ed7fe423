/*
 * Shows the gold that has gathered over time and pays it on request. Refresh recomputes the
 * figures from the player's record on enabling and on every frame, so a claim shows up without
 * further calls. The two buttons work differently: CLAIM pays here at once, while the ad button
 * only asks for the ad, and UIHome pays when the reward signal arrives.
 */
#include "menus/home/idle_income_panel.h"

#include <fmt/format.h>

#include "core/data/prize.h"
#include "core/ui/kit/kit.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/rules/timed_rewards.h"

namespace nm {

IdleIncomePanel::IdleIncomePanel() {
    frame = AddPopupFrame(*this, "IDLE INCOME", {1000, 760});
    frame->btnClose->onClick.Connect(*this, &IdleIncomePanel::HideIdleIncome);

    const auto column = AddColumn(frame, "column", 20);
    const auto stage = AddPanel(column, "stage", Looks::Inset).Clipped();
    AddRays(stage, "rays", Theme::Amber.WithAlpha(0.5f)).Sized(620).At(Anchor::Center, -220, 0);
    AddImage(stage, "gold", Sprite::Svg("coin_pile")).Sized(280).At(Anchor::Center, -220, 0);
    const auto figures = AddColumn(stage, "figures", 10).Right(40).Width(420);
    txTotalIdleIncome = AddText(figures, "txTotalIdleIncome", "", Type::Display).StretchX().Tinted(Theme::Amber);
    txtCurrentIdleIncome = AddText(figures, "txtCurrentIdleIncome", "", Type::Number).StretchX();
    fullness = AddBar(figures, "fullness", Looks::Amber);
    const auto hint =
        fmt::format("Every car and every mission won earns more, for up to {} hours.", IdleIncome::Longest.hours());
    AddCaption(column, "hint", hint, Type::Small);

    const auto buttons = AddRow(column, "buttons", 28).Height(Theme::ButtonHeight);
    const auto btnClaimGoldAds =
        AddButton(buttons, "btnClaimGoldAds", ButtonKind::Ad, fmt::format("+{}", FreeGoldByAd));
    AddImage(btnClaimGoldAds.Width(400), "coin", Sprite::Svg("coin")).Sized(56);
    btnClaimGoldAds->onClick.Connect(*this, &IdleIncomePanel::ClaimGoldByAds);
    btnClaimIdleIncome = AddButton(buttons, "btnClaimIdleIncome", ButtonKind::Primary, "CLAIM").Width(400);
    btnClaimIdleIncome->SetKey(Key::Enter);
    btnClaimIdleIncome->onClick.Connect(*this, &IdleIncomePanel::OnClaimIdleIncome);
}

void IdleIncomePanel::Refresh() {
    const PlayerModel& player = ThePlayer();
    const DateTime now = Time::utcNow();
    const int gold = IdleIncome::GoldAccrued(player, now);
    txtCurrentIdleIncome->SetText(fmt::format("{} Gold / Minute", IdleIncome::GoldPerMinute(player)));
    txTotalIdleIncome->SetText(gold);
    // A share of the longest span: 2 hours gathered out of 8 would give 0.25.
    fullness->SetFill(IdleIncome::TimeAccrued(player, now).totalHours() / IdleIncome::Longest.totalHours());
    btnClaimIdleIncome->SetInteractable(gold > 0);
}

void IdleIncomePanel::HideIdleIncome() {
    // UIHome calls this when it hides, whether the panel is open or not, and a closed one has
    // nothing to animate. The panel goes inactive only after the animation, so Refresh keeps
    // running until then.
    if (isActiveAndEnabled()) frame->anim->AnimOut([this] { SetActive(false); });
}

void IdleIncomePanel::OnClaimIdleIncome() {
    // What Claim answers is what gets paid, not the sum on screen, which dates from the last
    // Refresh.
    const int gold = IdleIncome::Claim(ThePlayer(), Time::utcNow());
    if (gold <= 0) return;
    Pay({Currency::Gold, gold});
    UIManager::ShowReward(gold);
}

void IdleIncomePanel::ClaimGoldByAds() {
    TheAds().ShowReward(ADTYPE::FreeGoldHome);
}

}  // namespace nm
