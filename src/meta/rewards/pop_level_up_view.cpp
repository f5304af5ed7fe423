/*
 * Builds the level-up stage: a title, the level badge over an effect, a line with the counted
 * level, two reward cards and two buttons. The effect, the cards and the buttons start hidden,
 * because PopLevelUp::Celebrate reveals them one after another.
 */
#include "meta/common/flourishes.h"
#include "meta/common/prize.h"
#include "meta/rewards/pop_level_up.h"

namespace nm {
namespace {

// Shared by the badge and the shine, so that they stay centred on each other.
constexpr float BadgeY = 170;

// With a width of 280 and centres at -152 and 152, the two cards leave a gap of 24 in the middle.
Amount* AddRewardCard(Parent parent, std::string name, Currency currency, float x) {
    const auto card = AddReward(parent, std::move(name), HeapOf(currency)).Tinted(ColorOf(currency));
    card.Add<Panel>(Looks::Card);
    return card.Padding(16, 18, 16, 12).Sized(280, 210).At(Anchor::Center, x, -175).Hidden();
}

}  // namespace

PopLevelUp::View::View(GameObject& root) {
    const auto stage = AddStage(root, "animContent");
    animContent = stage;
    // The shine and the confetti are children of this group, so a single SetActive shows or hides
    // them together.
    Effect = AddGroup(stage, "Effect").Hidden();
    AddShine(Effect, "shine").Sized(1000).CenterY(BadgeY);
    AddConfetti(Effect, "confetti");
    AddText(stage, "title", "LEVEL UP!", Type::Display).FontSize(120).Tinted(Theme::Amber).CenterY(425);

    const auto badge = AddImage(stage, "levelAnim", Sprite::Svg("level_badge")).Sized(600, 360).CenterY(BadgeY);
    levelAnim = &MakeStamp(badge->gameObject(), 4);
    // A child of the badge, so it moves with the stamp. It holds the new level from the start,
    // while levelText below counts up to it.
    levelAnimText = AddText(badge, "levelAnimText", "", Type::Overlay).FontSize(140).Sized(180, 170).CenterY(0);

    const auto line = AddRow(stage, "levelLine", 12).Height(56).CenterY(-32);
    AddText(line, "caption", "YOU REACHED LEVEL", Type::Overlay);
    levelText = AddText(line, "levelText", "", Type::Overlay).Tinted(Theme::Amber);

    goldGroup = AddRewardCard(stage, "goldGroup", Currency::Gold, -152);
    diamondGroup = AddRewardCard(stage, "diamondGroup", Currency::Diamond, 152);

    const auto buttons = AddRow(stage, "buttons", 24).Height(Theme::ButtonHeight).CenterY(-362);
    btnX2Reward = AddButton(buttons, "btnX2Reward", ButtonKind::Ad, "CLAIM X2").Width(360).Hidden();
    btnClaim = AddButton(buttons, "btnClaim", ButtonKind::Primary, "CLAIM").Width(360).Hidden();
    // Enter goes to the plain claim, so the key does not start an ad.
    btnClaim->SetKey(Key::Enter);
}

}  // namespace nm
