/*
 * Builds the two faces of the popup, one for a car and one for a mode, as separate groups on the
 * same stage. The car's group carries a claim button; the mode's has none and relies on two text
 * lines that slide in from opposite sides. The pictures and the mode's name start out empty, and
 * the view keeps pointers to the parts that change later.
 */
#include "meta/common/flourishes.h"
#include "meta/rewards/pop_unlock.h"

namespace nm {
namespace {

// Unseen until it is played in, from that side.
Widget<UIAnimPopup> AddSlidingLine(Parent parent, std::string name, float y, float fromX) {
    const auto line = AddWidget<UIAnimPopup>(parent, std::move(name)).Height(150).CenterY(y);
    line->offsetIn = {fromX, 0};
    line->easeAnim = Ease::OutCubic;
    line->timeAnim = 0.3f;
    return line;
}

}  // namespace

PopUnlock::View::View(GameObject& root) {
    contentAnim = AddStage(root, "contentAnim");

    UnlockCar = AddGroup(contentAnim, "UnlockCar");
    AddShine(UnlockCar, "shine").Sized(1200).CenterY(30);
    AddConfetti(UnlockCar, "confetti");
    AddText(UnlockCar, "title", "NEW CAR UNLOCKED!", Type::Display).Tinted(Theme::Amber).CenterY(400);
    imageCar = AddImage(UnlockCar, "imageCar").Sized(1024, 576).CenterY(30);
    btnClaimCar = AddButton(UnlockCar, "btnClaimCar", ButtonKind::Primary, "CLAIM").Width(420).CenterY(-350);
    btnClaimCar->SetKey(Key::Enter);

    UnlockMode = AddGroup(contentAnim, "UnlockMode");
    AddShine(UnlockMode, "shine", Theme::Cyan).Sized(1100).CenterY(40);
    trail = AddGroup(UnlockMode, "trail");
    imageMode = AddImage(UnlockMode, "imageMode").Sized(440).CenterY(40);
    animTextUnlockMode1 = AddSlidingLine(UnlockMode, "animTextUnlockMode1", 380, -500);
    AddText(animTextUnlockMode1, "title", "NEW MODE UNLOCKED!", Type::Display).Tinted(Theme::Amber);

    animTextUnlockMode2 = AddSlidingLine(UnlockMode, "animTextUnlockMode2", -300, 500);
    AddPanel(animTextUnlockMode2, "plate", Looks::Leaning(Looks::Edged(Looks::Surface, Theme::Cyan))).Width(940);
    // The halo is the name's own style plus a faint cyan outline, so nameModeBlur and nameMode
    // must hold the same text to line up.
    TextStyle halo = Type::Display;
    halo.outline = 0.09f;
    halo.outlineColor = Theme::Cyan.WithAlpha(0.3f);
    nameModeBlur = AddText(animTextUnlockMode2, "nameModeBlur", "", halo);
    nameMode = AddText(animTextUnlockMode2, "nameMode", "", Type::Display);
}

}  // namespace nm
