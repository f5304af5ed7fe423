#pragma once

#include <string>

#include "engine/ui/pointer_target.h"

namespace nm {

class Text;

// One line that the player types after tapping it. Enter, or a press elsewhere, ends the edit.
class InputField final : public PointerTarget {
public:
    // The caret blinks while it is being edited.
    InputField(Text& label, Graphic& caret);

    int characterLimit = 16;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const;
    void SetText(std::string_view text);
    bool focused() const { return focused_; }
    void Focus() { SetFocused(true); }

private:
    void OnDisable() override { SetFocused(false); }
    void Update() override;
    void OnClick() override { Focus(); }
    void SetFocused(bool focused);
    std::string Edited() const;

    Text& label;
    Graphic& caret;
    bool focused_ = false;
};

}  // namespace nm
