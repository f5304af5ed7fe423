/*
 * Builds the block that sums up the player, plus two helpers for rows of statistics. The
 * constructor lays out empty widgets and keeps pointers to the ones that change; Fill then copies
 * in the player's record and starts the run-up. Nothing here follows the record afterwards, so
 * Fill has to be called again after a change.
 */
#include "menus/common/player_summary.h"

#include "core/ui/kit/kit.h"
#include "core/ui/text_extension.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"
#include "menus/common/managers.h"
#include "menus/common/menu_pictures.h"

namespace nm {
namespace {

// Experience is shown in hundredths.
constexpr float ExpShown = 100;
constexpr float RunUpSeconds = 1;

}  // namespace

PlayerSummary::PlayerSummary() {
    const auto row = Widget{*this}.Height(170).AsRow(24);
    avatarPlayer = AddImage(row, "avatarPlayer").Width(160);

    const auto facts = AddColumn(row, "facts", 8);
    txtNamePlayer = AddText(facts, "txtNamePlayer", "", Type::Title).StretchX().Height(64).Align(TextAlign::Left);
    const auto level = AddRow(facts, "level", 8).Height(46);
    AddText(level, "lv", "Lv", Type::Number).Tinted(Theme::Cyan);
    txtPlayerLevel = AddText(level, "txtPlayerLevel", "", Type::Number).Tinted(Theme::Cyan);
    AddSpacer(level);
    txtCurrentExp = AddText(level, "txtCurrentExp", "");
    txtTotalExp = AddCaption(level, "txtTotalExp", "");
    playerLevelProgress = AddBar(facts, "playerLevelProgress");
}

void PlayerSummary::Fill() {
    const PlayerModel& player = ThePlayer();
    avatarPlayer->SetSprite(PlayerAvatar());
    txtNamePlayer->SetText(player.namePlayer);
    txtPlayerLevel->SetText(player.playerLevel);
    // With a currentExp of 0.5 and a target of 2, the texts end at 50 and "/ 200" while the bar
    // ends at 0.25, since LevelProgress divides the unscaled values.
    txtTotalExp->SetText("/ " + ToText(TheData().targetExp() * ExpShown));

    txtCurrentExp->SetText("0");
    TextExtension::DONumber(txtCurrentExp, 0, player.currentExp * ExpShown, RunUpSeconds);
    // A second Fill during the run-up would otherwise leave the old tween writing to the bar
    // against the new one.
    Tweens::Kill(*playerLevelProgress);
    playerLevelProgress->SetFill(0);
    Tweens::Fill(*this, *playerLevelProgress, LevelProgress(), RunUpSeconds);
}

Text* AddStatistic(Parent parent, std::string name, std::string caption, const std::string& drawing) {
    const auto row = AddPanel(parent, "statistic", Looks::Inset).AsRow(14).Padding(16, 0, 22, 0);
    AddImage(row, "icon", Sprite::Svg(drawing)).Sized(56);
    AddCaption(row, "caption", std::move(caption), Type::Small);
    AddSpacer(row);
    return AddText(row, std::move(name), "", Type::Number);
}

std::string TotalDistanceText(float kilometres) {
    return ToText(RoundTo(kilometres, 2)) + " Km";
}

}  // namespace nm
