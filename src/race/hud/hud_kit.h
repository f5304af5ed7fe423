#pragma once

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "core/ui/kit/kit.h"

// What the HUD's widgets have in common.
namespace nm::HudKit {

// Canvas units.
constexpr float Margin = 32;
constexpr float PillWidth = 220;
constexpr float PillHeight = 60;
constexpr float PillPitch = 72;
constexpr PanelStyle Plate = Looks::Leaning(Looks::Glass);

Sprite IconOf(ItemType booster);
Sprite IconOf(ChallengeType goal);

// A counter for the top right corner.
Widget<Amount> AddCounter(Parent parent, std::string name, Sprite icon);
// The key that presses a control, under it. A phone shows none.
void AddKeyHint(Parent control, std::string key);

// These make an element come and go quickly: by fading in whenever it is enabled, and by popping up on Show.
UIAnimPopup& FadesIn(Parent element);
void Pops(UIAnimBase& anim);

}  // namespace nm::HudKit
