/*
 * Lets the player step through ages with two arrows or the arrow keys, starting from 18. A step
 * goes through SetAge, which also reports a choice to UISplash and thereby brings up the done
 * button. OnChooseAge then saves that an age was chosen and lets the game go on.
 */
#include "flow/screens/ui_select_age.h"

#include <fmt/core.h>

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/ui/kit/kit.h"

namespace nm {
namespace {

constexpr int DefaultAge = 18;
constexpr int MinAge = 13;
constexpr int MaxAge = 35;

std::string AgeText(int age) {
    // currentAge may stand one step outside the range: 12 reads as "<13" and 36 as ">35".
    if (age < MinAge) return fmt::format("<{}", MinAge);
    if (age > MaxAge) return fmt::format(">{}", MaxAge);
    return std::to_string(age);
}

}  // namespace

UISelectAge::UISelectAge() : UISplash("HOW OLD ARE YOU?"), currentAge(DefaultAge) {
    const auto picker = AddRow(choices(), "picker", 48).Height(300).CenterY(50);
    btnPre =
        AddIconButton(picker, "btnPre", Sprite::Icon("chevron-left"), ButtonKind::Selected).Sized(140).FontSize(96);
    const auto well = AddPanel(picker, "well", Looks::Leaning(Looks::Well)).Width(460);
    txtAge = AddText(well, "txtAge", AgeText(currentAge), Type::Display).FontSize(200);
    btnNext =
        AddIconButton(picker, "btnNext", Sprite::Icon("chevron-right"), ButtonKind::Selected).Sized(140).FontSize(96);
    AddCaption(choices(), "note", "Set your age with the arrows. It is not stored.").Bottom(110);

    btnPre->SetKey(Key::Left);
    btnNext->SetKey(Key::Right);
    btnPre->onClick.Connect(*this, [this] { SetAge(-1); });
    btnNext->onClick.Connect(*this, [this] { SetAge(1); });
    btnDone().onClick.Connect(*this, &UISelectAge::OnChooseAge);
}

void UISelectAge::SetAge(int offset) {
    SoundFX::ClickSnd();
    OnChoice();
    currentAge += offset;
    // These two lines are what bounds currentAge, since the sum above is not clamped. The left
    // arrow goes dead at 12 and the right one at 36, which holds for steps of one.
    btnPre->SetInteractable(currentAge >= MinAge);
    btnNext->SetInteractable(currentAge <= MaxAge);
    txtAge->SetText(AgeText(currentAge));
}

void UISelectAge::OnChooseAge() {
    SoundFX::ClickSnd();
    ThePlayer().chooseAge = true;
    TheData().Save();
    LoadGame();
}

}  // namespace nm
