/*
 * Builds a popup with a picture, a message and a single OK button, which has Enter as its key and
 * closes the popup through the inherited OnClose.
 */
#include "meta/notices/pop_no_internet.h"

#include "core/ui/kit/kit.h"

namespace nm {

PopNoInternet::PopNoInternet() {
    const auto frame = AddPopupFrame(*this, "NO CONNECTION", {880, 660});
    UseFrame(*frame);
    const auto column = AddColumn(frame, "column");
    AddImage(column, "picture", Sprite::Svg("no_signal"));
    const auto message = AddCaption(column, "message", "Please check your connection and try again.", Type::Body);
    message.FontSize(36).Height(90);
    Button* btnOk = AddButton(column, "btnOk", ButtonKind::Primary, "OK").Width(340);
    btnOk->SetKey(Key::Enter);
    btnOk->onClick.Connect(*this, &PopNoInternet::OnClose);
}

}  // namespace nm
