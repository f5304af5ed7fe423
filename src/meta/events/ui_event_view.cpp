/*
 * Builds the event screen's two pages, ladder and car choice, with one foot of buttons that
 * belongs to neither and so serves both.
 */
#include "core/ui/kit/kit.h"
#include "meta/events/select_car_event.h"
#include "meta/events/ui_event.h"
#include "meta/events/ui_event_infor.h"
#include "meta/events/ui_lose_event_listener.h"

namespace nm {

UIEvent::View::View(GameObject& root) {
    eventInfor = AddWidget<UIEventInfor>(root, "eventInfor");
    selectCarEvent = AddWidget<SelectCarEvent>(root, "SelectCarEvent").Hidden();

    const auto foot = AddRow(AddContentArea(root), "foot", 24).At(Anchor::BottomRight, 12, 0).Sized(880, 108);
    backBtn = AddButton(foot, "backBtn", ButtonKind::Normal, "BACK").Width(190).StretchY();
    // Only the listener inside is switched off outside the event; the slot itself stays in the
    // row.
    loseEventListener = AddWidget<UILoseEventListener>(AddGroup(foot, "slot"), "loseEventListener", "RACE");
    eventInfor->customForEvent = {&loseEventListener->gameObject()};
}

}  // namespace nm
