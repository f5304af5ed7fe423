/*
 * Builds the result panel once and refills it for each race. Fill writes the texts of a
 * ResultSheet, picks icons and colours, shows or hides the parts that depend on the mode and puts
 * the amounts at 0. CountUp then runs the amounts up to the rewards of the sheet, so it should get
 * the same sheet, after Fill. The two must agree on which texts are amounts: one that is counted
 * but not reset would show its old value until the count starts.
 */
#include "menus/result/result_board.h"

#include "core/audio/sound_fx.h"
#include "core/ui/kit/kit.h"
#include "core/ui/text_extension.h"
#include "engine/tween/tweens.h"
#include "menus/common/managers.h"
#include "menus/result/result_sheet.h"

namespace nm {
namespace {

constexpr float CountSeconds = 0.5f;
constexpr Color GoldColor = Color::Hex(0xF4D839);
constexpr Color GemColor = Color::Hex(0x04B3FB);

// Each count starts from 0 and takes the same time whatever the value, so 20 and 20000 finish
// together.
void Count(Text* text, int value, Action onDone = nullptr) {
    TextExtension::DONumber(text, 0, value, CountSeconds, "#0", std::move(onDone));
}

}  // namespace

ResultBoard::ResultBoard() {
    const auto panel = AddPanel(*this, "panel", Looks::Rounded(Looks::Surface, 26)).AsRow(28).Padding(32);
    const auto left = AddColumn(panel, "left").Width(400);
    AddPrizes(left);
    AddExperience(left);

    const auto right = AddColumn(panel, "right", 12);
    const auto header = AddRow(right, "header", 20).Height(64);
    resultTitleText = AddText(header, "resultTitleText", "", Type::Number).Tinted(Theme::Muted);
    resultInforText = AddText(header, "resultInforText", "", Type::Title).Tinted(Theme::Cyan);
    distance = AddLine(right, "distance", "DISTANCE", "finish_flag");
    // The caption stays empty here because it differs by mode; Fill writes it.
    time = AddLine(right, "time", "", "stopwatch");
    points = AddLine(right, "points", "POINTS", "overtake");
    highSpeed = AddLine(right, "highSpeed", "HIGH SPEED", "flame");
    bet = AddLine(right, "bet", "BET", "mode_dual");

    const PanelStyle totalLook = Looks::Edged(Looks::Well, Theme::Amber.WithAlpha(0.6f), 2);
    const auto total = AddPanel(right, "total", totalLook).Height(120).AsRow(14).Padding(32, 0, 20, 0);
    AddText(total, "caption", "TOTAL", Type::Title);
    // The spacer takes up the free width and pushes the amount and its coin to the right edge.
    AddSpacer(total);
    toltalGoldText = AddText(total, "toltalGoldText", "", Type::Display).FontSize(80).Tinted(Theme::Amber);
    AddImage(total, "icon", Sprite::Svg("coin")).Sized(72);
}

void ResultBoard::AddPrizes(Parent parent) {
    const auto card = AddPanel(parent, "prize", Looks::Inset).Clipped().AsColumn(0).Padding(16);
    // The rays are 520 units wide, more than the 400 of the column, and the clipping of the card
    // cuts them off.
    prizeRays = AddRays(card, "rays").Sized(520).CenterY(20);
    titleRacePrize = AddText(card, "titleRacePrize", "", Type::Heading);
    racePrize = AddReward(card, "racePrize", {}).FontSize(68).Fill();

    const auto bonus = AddPanel(parent, "RaceBonus", Looks::Inset).Height(112).AsColumn(2);
    // The whole card is kept, and not just its texts, so that Fill can hide it along with its
    // caption.
    RaceBonus = bonus;
    AddCaption(bonus, "caption", "RACE BONUS", Type::Small);
    const auto amounts = AddRow(bonus, "amounts", 40).Height(52);
    txtValueGoldRaceBonus = &AddPriceTag(amounts, "gold", Sprite::Svg("coin")).Tinted(GoldColor)->text;
    txtValueGemRaceBonus = &AddPriceTag(amounts, "gems", Sprite::Svg("gem")).Tinted(GemColor)->text;
}

void ResultBoard::AddExperience(Parent parent) {
    const auto card = AddPanel(parent, "experience", Looks::Inset).Height(120).AsColumn(10).Padding(24, 0, 24, 6);
    const auto row = AddRow(card, "row", 0).Height(52);
    txtLevel = AddText(row, "txtLevel", "", Type::Number);
    AddSpacer(row);
    AddText(row, "plus", "+", Type::Heading).Tinted(Theme::Green);
    txtValueExp = AddText(row, "txtValueExp", "", Type::Heading).Tinted(Theme::Green);
    AddCaption(row, "caption", "  EXP", Type::Small);
    progressExp = AddBar(card, "progressExp", Looks::Green);
}

// Builds one reward line and returns pointers to the parts that change. The row stays owned by the
// widget tree; Line is only a set of handles and can be copied freely.
ResultBoard::Line ResultBoard::AddLine(Parent parent, std::string name, std::string caption,
                                       const std::string& drawing) {
    const auto row = AddPanel(parent, std::move(name), Looks::Inset).AsRow(14).Padding(18, 0, 28, 0);
    Line line;
    line.group = row;
    line.icon = AddImage(row, "icon", Sprite::Svg(drawing)).Sized(56);
    line.caption = AddCaption(row, "caption", std::move(caption));
    AddSpacer(row);
    line.value = AddText(row, "value", "", Type::Number);
    // The fixed width and right alignment keep the amount against its coin while the number of
    // digits grows.
    line.gold = AddText(row, "gold", "", Type::Heading).Width(160).Align(TextAlign::Right).Tinted(Theme::Amber);
    AddImage(row, "coin", Sprite::Svg("coin")).Sized(48);
    return line;
}

void ResultBoard::Fill(const ResultSheet& sheet) {
    resultTitleText->SetText(sheet.header.caption);
    resultInforText->SetText(sheet.header.value);

    const Color prizeColor = sheet.prizeIsGems ? GemColor : GoldColor;
    titleRacePrize->SetText(sheet.prizeCaption);
    // The amount begins at "0" here, which is why racePrize is missing from the reset list at the
    // end.
    racePrize->Set(Sprite::Svg(sheet.prizeIsGems ? "gem_pile" : "coin_pile"), "0");
    racePrize->SetColor(prizeColor);
    // After a failure the prize icon is dimmed to 0.3 and the rays vanish, but the card keeps its
    // place.
    racePrize->icon.SetAlpha(sheet.isFailure ? 0.3f : 1);
    prizeRays->SetColor(prizeColor.WithAlpha(sheet.isFailure ? 0 : 0.45f));
    RaceBonus->SetActive(sheet.showsRaceBonus);
    txtLevel->SetText("Lv " + std::to_string(ThePlayer().playerLevel));
    // The experience bar is emptied, so that CountUp fills it from the start and not from the last
    // result.
    progressExp->SetFill(0);

    distance.value->SetText(sheet.distance);
    // The time and bet lines exclude each other: a sheet that shows the bet hides the time, so one
    // of the two is visible.
    time.group->SetActive(!sheet.showsBet);
    // Sheets with a gem prize use the time line for the gold collected, hence the coins in place
    // of the stopwatch.
    time.icon->SetSprite(Sprite::Svg(sheet.prizeIsGems ? "coin_stack" : "stopwatch"));
    time.caption->SetText(sheet.time.caption);
    time.value->SetText(sheet.time.value);
    points.value->SetText(sheet.points);
    highSpeed.value->SetText(sheet.highSpeed);
    bet.group->SetActive(sheet.showsBet);
    // A new counted text must be added to this list as well as to CountUp.
    for (Text* amount : {txtValueGoldRaceBonus, txtValueGemRaceBonus, txtValueExp, distance.gold, time.gold,
                         points.gold, highSpeed.gold, bet.gold, toltalGoldText}) {
        amount->SetText("0");
    }
}

void ResultBoard::CountUp(const ResultSheet& sheet, Action onCounted) {
    const RaceRewards& rewards = sheet.rewards;
    // The big prize is gems or gold depending on the sheet. With 3 gems and a prize of 500, it
    // counts to 3 if prizeIsGems is set and to 500 otherwise.
    Count(&racePrize->text, sheet.prizeIsGems ? rewards.gems : rewards.prize);
    Count(txtValueGoldRaceBonus, rewards.pickedUp);
    Count(txtValueGemRaceBonus, rewards.gems);
    Count(txtValueExp, rewards.exp);
    // The bar moves for as long as the numbers do, to the player's progress at the time of this
    // call.
    Tweens::Fill(*this, *progressExp, LevelProgress(), CountSeconds);
    SoundFX::CurrencyCountingSnd();

    Count(distance.gold, rewards.distance);
    Count(time.gold, rewards.time);
    Count(points.gold, rewards.points);
    Count(highSpeed.gold, rewards.highSpeed);
    Count(bet.gold, rewards.bet);
    // Only the total carries the callback, so it is passed on once. All counts last equally long,
    // so the others are finishing at that moment too.
    Count(toltalGoldText, rewards.totalGold(), std::move(onCounted));
}

}  // namespace nm
