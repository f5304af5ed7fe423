/*
 * Builds the slider, the text field and the switch out of plain panels and texts. The visible
 * parts are laid out first and then handed to the engine component that works them, through its
 * constructor for the slider and the field, through two pointers for the switch.
 */
#include "core/ui/kit/controls.h"

namespace nm {
namespace {

constexpr PanelStyle Knob = Looks::Rounded(Looks::Raised(Colors::White, Color::Hex(0xC4CCEA), 1));
constexpr PanelStyle Lit{.top = Looks::Cyan.top, .bottom = Looks::Cyan.bottom, .radius = PanelStyle::Round};
constexpr float KnobSize = 48;

}  // namespace

Widget<Slider> AddSlider(Parent parent, std::string name) {
    const auto area = AddGroup(parent, std::move(name)).Height(84);
    // The insets are half a knob, 24 of 48, so a handle centred on either end of the track still
    // lies within the group.
    const auto track =
        AddPanel(area, "track", Looks::Rounded(Looks::Well)).StretchX(KnobSize / 2, KnobSize / 2).Height(20);
    const auto filled = AddPanel(track, "filled", Lit);
    const auto handle = AddPanel(track, "handle", Knob).Sized(KnobSize);
    return Widget{area.Add<Slider>(track.rectTransform(), filled.rectTransform(), handle.rectTransform())};
}

Widget<InputField> AddInputField(Parent parent, std::string name) {
    const auto box =
        AddPanel(parent, std::move(name), Looks::Well).Height(84).AsRow(4, Justify::Start).Padding(24, 0, 24, 0);
    const auto label = AddText(box, "text", "", Type::Label).FontSize(40);
    const auto caret = AddPanel(box, "caret", {.top = Theme::Cyan}).Sized(3, 46);
    return Widget{box.Add<InputField>(*label, *caret)};
}

Widget<Toggle> AddToggle(Parent parent, std::string name) {
    const auto toggle = AddWidget<Toggle>(parent, std::move(name)).Sized(124, 64);
    const auto off = AddPanel(toggle, "off", Looks::Rounded(Looks::Well));
    // 8 at the side matches the room above and below a centred knob: (64 - 48) / 2.
    AddPanel(off, "knob", Knob).Left(8).Sized(KnobSize).Tinted(Theme::Muted);
    const auto on = AddPanel(toggle, "on", Lit).Hidden();
    AddPanel(on, "knob", Knob).Right(8).Sized(KnobSize);
    toggle->offLook = off->gameObject();
    toggle->onLook = on->gameObject();
    return toggle;
}

}  // namespace nm
