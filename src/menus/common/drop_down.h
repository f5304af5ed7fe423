#pragma once

#include <string>
#include <vector>

#include "core/ui/kit/fwd.h"
#include "engine/base/signal.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_component.h"

namespace nm {

// A header that shows a choice, and unrolls the list of them below itself. Choosing leaves the list open.
class DropDown : public UiComponent {
public:
    DropDown(Sprite icon, const std::vector<std::string>& choices);

    Signal<> onToggled;
    // With the position of the tapped cell. The owner decides, and calls SetChoice.
    Signal<int> onChosen;

    // The header shows it, and the cell of that text is marked, if there is one.
    void SetChoice(const std::string& choice);
    bool isOpen() const { return isOpen_; }
    void Toggle();
    void CloseAtOnce();

private:
    void AutoScroll();

    Text* txtCurrentValue;
    Image* arrow;
    Panel* sheet;
    ScrollView* list;
    std::vector<LabelButton*> cells;
    LabelButton* marked = nullptr;
    bool isOpen_ = false;
};

}  // namespace nm
