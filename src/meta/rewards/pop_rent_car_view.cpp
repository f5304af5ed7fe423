/*
 * Lays out the rental offer: a showcase with the car, its name and a round clock, then two facts
 * and the two buttons. PopsIn attaches the entrance animations, which only get their timing here;
 * PopRentCar decides when they play.
 */
#include "core/ui/ui_anim.h"
#include "meta/common/flourishes.h"
#include "meta/rewards/pop_rent_car.h"

namespace nm {
namespace {

// Adds the animation to the element and returns it, so the caller can play it later. The element
// owns the component, and the pointer is only for use while it exists.
UIAnimBase* PopsIn(GameObject* element, float delay) {
    UIAnimBase& anim = element->AddComponent<UIAnimBase>();
    anim.easeIn = Ease::OutBack;
    anim.timeIn = 0.3f;
    anim.delayIn = delay;
    return &anim;
}

}  // namespace

PopRentCar::View::View(GameObject& root) {
    frame = AddPopupFrame(root, "RENT A CAR", {1060, 840});
    const auto column = AddColumn(frame, "column", 20);
    const auto showcase = AddPanel(column, "showcase", JackpotLook).Clipped();
    AddShine(showcase, "shine").Sized(860);
    carThumb = AddImage(showcase, "carThumb").Fill(12, 24, 12, 0);
    carName = AddText(showcase, "carName", "", Type::Overlay).FontSize(52).At(Anchor::TopLeft, 28, 18);

    const auto clock = AddPanel(showcase, "clock", Looks::Rounded(Looks::Well)).Sized(116).At(Anchor::TopRight, 20, 20);
    // The arc that CountDown empties from 1 to 0, with the seconds written inside it.
    countImage = AddArc(clock, "countImage", {.fromColor = Theme::Cyan}).Fill(4);
    countText = AddText(clock, "countText", "", Type::Title);
    // Kept out of listAnim, because CountDown plays it again at every second while the others
    // enter once.
    countAnim = PopsIn(&countText->gameObject(), 0);

    const auto facts = AddRow(column, "facts").Height(84);
    const auto speed = AddInfoRow(facts, "speed", "TOP SPEED");
    carSpeed = AddText(speed, "carSpeed", "", Type::Number).Tinted(Theme::Cyan);
    const auto plays = AddInfoRow(facts, "plays", "YOURS FOR");
    carTime = AddText(plays, "carTime", "", Type::Number).Tinted(Theme::Amber);
    // The delays make the car, the speed and the plays enter in turn, the last one finishing at
    // 0.2 + 0.3 = 0.5 s. The two facts move as whole rows, caption and number together.
    listAnim = {PopsIn(&carThumb->gameObject(), 0), PopsIn(speed, 0.1f), PopsIn(plays, 0.2f)};

    const auto buttons = AddRow(column, "buttons", 24).Height(Theme::ButtonHeight);
    backButton = AddButton(buttons, "backButton", ButtonKind::Normal, "NO, THANKS").Width(360);
    rentButton = AddButton(buttons, "rentButton", ButtonKind::Ad, "RENT FREE").Width(420);
}

}  // namespace nm
