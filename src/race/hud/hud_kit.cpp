/*
 * Holds the small pieces that the HUD's widgets share: icons chosen by enum value, a counter pill,
 * a key hint and two presets for how elements appear. The presets leave their element disabled, so
 * whoever uses them must enable or show it.
 */
#include "race/hud/hud_kit.h"

#include "core/ui/ui_anim.h"
#include "core/ui/ui_anim_popup.h"
#include "engine/platform/device.h"
#include "race/rules/boosters.h"

namespace nm::HudKit {

Sprite IconOf(ItemType booster) {
    // The names must stand in the order that BoosterIndex counts in.
    constexpr const char* Names[]{"nitro", "shield", "magnet", "double_reward"};
    return Sprite::Svg(Names[BoosterIndex(booster)]);
}

Sprite IconOf(ChallengeType goal) {
    // The enum's value is the index, so a change in its order must be made here too.
    constexpr const char* Names[]{"overtake", "crash", "star"};
    return Sprite::Svg(Names[static_cast<size_t>(goal)]);
}

Widget<Amount> AddCounter(Parent parent, std::string name, Sprite icon) {
    const auto pill = AddCurrencyPill(parent, std::move(name), std::move(icon)).Sized(PillWidth, PillHeight);
    pill->GetComponent<Panel>()->style = Looks::Rounded(Looks::Glass);
    Widget{pill->icon}.Sized(50);
    return pill;
}

void AddKeyHint(Parent control, std::string key) {
    if (Device::isAndroid()) return;
    const PanelStyle cap{.top = Theme::Ink.WithAlpha(0.85f), .radius = 7};
    const auto hint = AddPanel(control, "keyHint", cap).Floating().CenterX().Bottom(-13).Height(26);
    AddCaption(hint.AsRow().Padding(9, 0, 9, 0), "key", std::move(key), Type::Small).FontSize(19);
}

UIAnimPopup& FadesIn(Parent element) {
    // Disabled before the animation is added, so building the HUD does not play it; the first
    // SetActive(true) does.
    element.object.SetActive(false);
    auto& anim = element.object.AddComponent<UIAnimPopup>();
    anim.playonEnable = true;
    anim.offsetIn = {0, 24};
    anim.timeAnim = 0.25f;
    anim.easeAnim = Ease::OutCubic;
    return anim;
}

void Pops(UIAnimBase& anim) {
    anim.SetActive(false);
    anim.easeIn = Ease::OutBack;
    anim.easeOut = Ease::InQuad;
    anim.timeIn = 0.25f;
    anim.timeOut = 0.18f;
    anim.offsetIn = anim.offsetOut = Vec2{0};
}

}  // namespace nm::HudKit
