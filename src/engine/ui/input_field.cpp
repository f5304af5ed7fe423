/*
 * Keeps the typed string in the label itself, so there is no second copy to keep in step. While
 * focused, Update rebuilds that string from the frame's input, emits onValueChanged if it differs,
 * and then decides whether focus ends. SetFocused switches the typing state and the caret along
 * with the focus.
 */
#include "engine/ui/input_field.h"

#include "engine/base/time.h"
#include "engine/ui/text.h"

namespace nm {
namespace {

// The first `limit` characters that are not control characters.
std::string Limited(std::string_view text, int limit) {
    std::string kept;
    while (!text.empty() && limit > 0) {
        const std::string_view before = text;
        // `text` has moved on already, so a skipped character neither stalls the loop nor uses up
        // the limit.
        if (TakeCharacter(text) < ' ') continue;
        kept += before.substr(0, before.size() - text.size());
        --limit;
    }
    return kept;
}

void DropLastCharacter(std::string& text) {
    std::string_view rest = text;
    size_t lastStart = 0;
    for (; !rest.empty(); TakeCharacter(rest)) lastStart = text.size() - rest.size();
    text.resize(lastStart);
}

}  // namespace

InputField::InputField(Text& label, Graphic& caret) : label(label), caret(caret) {
    label.EditStyle().readsTags = false;
    caret.SetAlpha(0);
}

const std::string& InputField::text() const {
    return label.text();
}

void InputField::SetText(std::string_view text) {
    label.SetText(text);
}

void InputField::SetFocused(bool focused) {
    // Stops when nothing changes, so that disabling an unfocused field emits no onEndEdit.
    if (std::exchange(focused_, focused) == focused) return;
    Input::SetTyping(focused);
    caret.SetAlpha(focused ? 1 : 0);
    if (!focused) onEndEdit.Emit(std::string{text()});
}

std::string InputField::Edited() const {
    std::string edited = text();
    if (Input::Pressed(Key::Backspace)) DropLastCharacter(edited);
    // The limit applies only once something is typed: a longer text from SetText is not cut until
    // then.
    return Input::typedText().empty() ? edited : Limited(edited + Input::typedText(), characterLimit);
}

void InputField::Update() {
    if (!focused_) return;
    caret.SetAlpha(std::fmod(Time::unscaledNow(), 1) < 0.6 ? 1 : 0);
    if (const std::string edited = Edited(); edited != text()) {
        SetText(edited);
        onValueChanged.Emit(edited);
    }
    const auto began = [](const Touch& touch) { return touch.phase == Touch::Phase::Began; };
    const bool pressedElsewhere = !held() && std::ranges::any_of(Input::touches(), began);
    if (pressedElsewhere || Input::Pressed(Key::Enter)) SetFocused(false);
}

}  // namespace nm
