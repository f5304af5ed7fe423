/*
 * Builds the consent popup: a column of three points, then a row with the two answers. Both
 * buttons run the same handler, which reports the answer straight away, closes the form, and
 * reports it again from the callback that Close runs after the form's object has been told to go.
 */
#include "sdk/local/screens/consent_form.h"

#include "core/ui/kit/kit.h"

namespace nm {
namespace {

struct Point {
    const char* drawing;
    const char* title;
    const char* detail;
};

constexpr Point Points[]{
    {"gift_box", "Ads pay for your bonuses", "Watch a short one for a revive, triple gold or a free spin."},
    {"shield", "Nothing leaves this device", "The ads are our own, and statistics stay in a file on your device."},
    {"finish_flag", "You can race either way", "If you decline you see no ads, and get none of their bonuses."},
};

void AddPoint(Parent list, const Point& point) {
    const auto row = AddPanel(list, "point", Looks::Inset);
    AddImage(row, "icon", Sprite::Svg(point.drawing)).At(Anchor::Left, 24).Sized(84);
    AddText(row, "title", point.title, Type::Number).Align(TextAlign::Left).Fill(136, 14, 24, 62);
    AddCaption(row, "detail", point.detail).Align(TextAlign::Left).Fill(136, 66, 24, 16);
}

}  // namespace

ConsentForm::ConsentForm(Answer onPressed, Answer onClosed) {
    const auto frame = AddPopupFrame(*this, "MAY WE SHOW YOU ADS?", {1160, 740});
    // With the frame's own close button off, the player leaves by one of the two answers, so the
    // callbacks get a definite yes or no.
    frame->btnClose->SetActive(false);
    const auto column = AddColumn(frame, "column");
    for (const Point& point : Points) AddPoint(column, point);

    const auto buttons = AddRow(column, "buttons", 32).Height(Theme::ButtonHeight + Theme::Gap).Padding(0, 16, 0, 0);
    Button& btnDecline = *AddButton(buttons, "btnDecline", ButtonKind::Normal, "DECLINE").Width(380);
    Button& btnAccept = *AddButton(buttons, "btnAccept", ButtonKind::Primary, "ACCEPT").Width(380);
    btnDecline.SetKey(Key::Escape);
    btnAccept.SetKey(Key::Enter);
    // The callbacks are captured by value, because a press comes long after the constructor's
    // parameters are gone.
    const auto answer = [this, onPressed, onClosed](bool accepted) {
        // Without this check a second press during the fade would call onPressed again, perhaps
        // with the opposite answer, although Close would ignore it.
        if (animating()) return;  // as the close itself, which ignores a press while the form moves
        onPressed(accepted);
        Close([onClosed, accepted] { onClosed(accepted); });
    };
    btnDecline.onClick.Connect(*this, [answer] { answer(false); });
    btnAccept.onClick.Connect(*this, [answer] { answer(true); });
}

}  // namespace nm
