/*
 * Builds a racer's card once, with its texts empty, and fills it in PrepareShow. Each call sets
 * every text, the avatar and the bar anew, so one card can serve racer after racer.
 */
#include "flow/screens/item_infor_ai_player.h"

#include "core/ui/kit/kit.h"
#include "core/ui/ui_anim_popup.h"
#include "engine/base/format.h"

namespace nm {
namespace {

// Experience is shown in hundredths.
constexpr float ExpShown = 100;

}  // namespace

ItemInforAIPlayer::ItemInforAIPlayer(Color accent) {
    const auto card = AddPanel(*this, "card", Looks::Edged(Looks::Surface, accent));
    // The animation sits on the card, not on the root, and is the one part that code outside can
    // reach.
    contentAnim = &card.Add<UIAnimPopup>();
    AddGlow(card, "glow", accent.WithAlpha(0.45f)).Sized(440).Top(-50);
    // The heights are set by hand. The avatar ends at 44 + 250 = 294, the name runs from 310 to
    // 380 and the level from 396 to 476, so a taller part means moving those below it.
    avatarAIPlayer = AddImage(card, "avatarAIPlayer").Sized(250).Top(44);
    txtNameAIPlayer = AddText(card, "txtNameAIPlayer", "", Type::Title).StretchX(30, 30).Top(310).Height(70);

    const auto level = AddGroup(card, "level").StretchX(44, 44).Top(396).Height(80);
    const auto caption = AddRow(level, "caption", 8, Justify::Start).Top().Height(46);
    AddCaption(caption, "lv", "Lv");
    txtLevelAIPlayer = AddText(caption, "txtLevelAIPlayer", "", Type::Number);
    AddSpacer(caption);
    txtCurrentExp = AddText(caption, "txtCurrentExp", "");
    txtTotalExp = AddCaption(caption, "txtTotalExp", "");
    aiLevelProgress = AddBar(level, "aiLevelProgress").Bottom(6);

    const auto power =
        AddPanel(card, "power", Looks::Leaning(Looks::Well)).StretchX(44, 44).Bottom(36).Height(84).AsRow();
    AddImage(power, "icon", Sprite::Svg("stat_power")).Sized(56);
    txtPowerAIPlayer = AddText(power, "txtPowerAIPlayer", "", Type::Heading).Tinted(Theme::Amber);
}

void ItemInforAIPlayer::PrepareShow(const std::string& name, int level, Sprite avatar, float power, float currentExp,
                                    float targetExp) {
    txtNameAIPlayer->SetText(name);
    txtLevelAIPlayer->SetText(level);
    avatarAIPlayer->SetSprite(std::move(avatar));
    txtCurrentExp->SetText(ToText(currentExp * ExpShown));
    txtTotalExp->SetText("/ " + ToText(targetExp * ExpShown));
    // The bar takes the raw values, as the factor of 100 would cancel out: 0.3 of 1.2 is shown as
    // 30 of 120 and fills a quarter.
    aiLevelProgress->SetFill(currentExp / targetExp);
    txtPowerAIPlayer->SetText("Power: " + ToText(power));
}

}  // namespace nm
