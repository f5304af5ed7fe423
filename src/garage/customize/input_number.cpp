/*
 * Lets the player type a plate text and puts it on the car. OnInputNumber opens the popup with an
 * empty field, typing is turned to upper case as it happens, and OnApply stores the text with the
 * player before passing it to the garage. Applying and cancelling both end in OnCancel, whose
 * closing animation hides the popup and then emits onClosed.
 */
#include "garage/customize/input_number.h"

#include "core/data/data_manager.h"
#include "core/ui/kit/kit.h"
#include "engine/base/format.h"
#include "garage/showroom/garage_controler.h"

namespace nm {
namespace {

// The hint in the popup spells out this number, so the two have to change together.
constexpr int PlateLength = 6;

// A field that looks like the plate itself.
Widget<InputField> AddPlateField(Parent parent, std::string name) {
    const PanelStyle look = Looks::Edged(Looks::Raised(Colors::White, Color::Hex(0xD5DAE8), 1), Theme::Ink, 8);
    const auto plate = AddPanel(parent, std::move(name), look).Sized(620, 180).AsRow(6).Padding(24);
    const auto label = AddText(plate, "text", "").FontSize(112).Tinted(Theme::Ink);
    const auto caret = AddPanel(plate, "caret", {.top = Theme::Ink}).Sized(5, 104);
    return Widget{plate.Add<InputField>(*label, *caret)};
}

}  // namespace

InputNumber::InputNumber() {
    SetActive(false);
    frame = AddPopupFrame(*this, "PLATE TEXT", {860, 590});
    userInput = AddPlateField(frame, "userInput").Top(10);
    userInput->characterLimit = PlateLength;
    AddCaption(frame, "hint", "Type up to 6 characters").Top(214);
    const auto buttons = AddRow(frame, "buttons", 24).Bottom().Height(Theme::ButtonHeight);
    const auto btnCancel = AddButton(buttons, "btnCancel", ButtonKind::Normal, "CANCEL").Width(300);
    const auto btnApply = AddButton(buttons, "btnApply", ButtonKind::Primary, "APPLY").Width(300);
    btnApply->SetKey(Key::Enter);

    userInput->onValueChanged.Connect(*this, [this](const std::string&) { OnValueChange(); });
    frame->btnClose->onClick.Connect(*this, &InputNumber::OnCancel);
    btnCancel->onClick.Connect(*this, &InputNumber::OnCancel);
    btnApply->onClick.Connect(*this, &InputNumber::OnApply);
}

void InputNumber::OnInputNumber() {
    textPlate.clear();
    userInput->SetText("");
    gameObject().SetAsLastSibling();
    SetActive(true);
    userInput->Focus();
}

// Upper-casing text that is already upper case changes nothing: "ab1" becomes "AB1", and a second
// pass leaves "AB1".
void InputNumber::OnValueChange() {
    userInput->SetText(ToUpper(userInput->text()));
}

void InputNumber::GetText() {
    textPlate = ToUpper(userInput->text());
}

void InputNumber::OnCancel() {
    frame->anim->AnimOut([this] {
        SetActive(false);
        onClosed.Emit();
    });
}

void InputNumber::OnApply() {
    GetText();
    ThePlayer().plateNumberString = textPlate;
    GarageControler::OnInputNumber(textPlate);
    // Called for its closing animation; the text stored above stays.
    OnCancel();
}

}  // namespace nm
