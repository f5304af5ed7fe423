#pragma once

#include "core/ui/kit/kit.h"
#include "engine/tween/tween.h"

// What makes a prize look like one.
namespace nm {

class UIScaleAnimBase;

// The face of the best prize of a list.
constexpr PanelStyle JackpotLook =
    Looks::Edged(Looks::Raised(Color::Hex(0x7B3FD6), Color::Hex(0x2C1A73), 0), Theme::Amber.WithAlpha(0.85f), 3);

// Dims what has been taken, under a green seal.
class ClaimedMark : public UiComponent {
public:
    explicit ClaimedMark(float sealSize);

    // Comes down with a thump; to show it quietly, activate it.
    void StampIn();
    // Puts the seal that far from the right edge, instead of in the middle.
    void MoveSealRight(float distance);

private:
    UIScaleAnimBase& seal;
};

// Covers its parent; hidden to begin with.
Widget<ClaimedMark> AddClaimedMark(Parent parent, std::string name, float sealSize = 110);
// A breathing outline round what can be taken now; hidden to begin with.
Widget<Panel> AddHalo(Parent parent, std::string name, Color color = Theme::Amber);
// A glow and turning rays, for behind a prize. Give it a size.
Widget<RectTransform> AddShine(Parent parent, std::string name, Color color = Theme::Amber);
void TintShine(GameObject& shine, Color color);
// For a celebration that needs no frame: the whole screen over a backdrop, with the native banner out of the way.
// It opens whenever it is enabled.
Widget<UIAnimPopup> AddStage(Parent parent, std::string name);
// For a screen under the top bar: the content area over a wallpaper. It opens whenever it is enabled.
Widget<UIAnimPopup> AddPage(Parent parent, std::string name);

// Lets an element drop in from large, and land hard.
UIScaleAnimBase& MakeStamp(GameObject& element, float startScale);
// The sound and the jolt of that landing.
void Thump();

// A prize comes in face down and unseen, grows, and turns over on the way.
void TurnFaceDown(Transform& prize);
// Gives the turn, which ends before the growing does.
Tween FlipIn(const Referable& owner, Transform& prize);

// For a sequence.
Wait WaitFor(Tween tween);

}  // namespace nm
