/*
 * Lays out the rating popup from top to bottom: a row of stars, the message, the two bonuses and
 * the two buttons. The pointers kept in View are what PopRateApp later fills or connects.
 */
#include "meta/common/flourishes.h"
#include "meta/common/prize.h"
#include "meta/notices/pop_rate_app.h"

namespace nm {
namespace {

// Hands back only the text of the reward, since the amount is set at each show while picture and
// colour stay fixed by the currency.
Text* AddBonus(Parent parent, std::string name, Currency currency) {
    return &AddReward(parent, std::move(name), HeapOf(currency)).Sized(220, 190).Tinted(ColorOf(currency))->text;
}

}  // namespace

PopRateApp::View::View(GameObject& root) {
    frame = AddPopupFrame(root, "ENJOYING THE RIDE?", {980, 800});
    const auto column = AddColumn(frame, "column", 22);
    const auto stars = AddRow(column, "stars", 14).Height(150);
    AddGlow(stars, "glow", Theme::Amber.WithAlpha(0.35f)).Sized(900, 260);
    // The stars and four gaps of 14 take 580 + 56 = 636, and the largest, 148, just fits the row
    // height of 150.
    for (const float size : {96.f, 120.f, 148.f, 120.f, 96.f}) AddImage(stars, "star", Sprite::Svg("star")).Sized(size);
    AddText(column, "message", "Rate the game and get a gift from us!").FontSize(38);

    const auto bonus = AddPanel(column, "bonus", Looks::Inset).AsRow(80);
    txtGoldReward = AddBonus(bonus, "gold", Currency::Gold);
    txtGemReward = AddBonus(bonus, "gem", Currency::Diamond);

    const auto buttons = AddRow(column, "buttons", 24).Height(Theme::ButtonHeight);
    btnGiveFeedback = AddButton(buttons, "btnGiveFeedback", ButtonKind::Normal, "NO, THANKS").Width(360);
    btnRate = AddButton(buttons, "btnRate", ButtonKind::Primary, "RATE", Sprite::Icon("star")).Width(400);
    btnRate->SetKey(Key::Enter);
}

}  // namespace nm
