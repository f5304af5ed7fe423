/*
 * Swaps between a race button and a locked row with the time left, one shown at a time by
 * ShowLocked. The owning screen calls _OnEnable and _OnDisable itself. Between them
 * RouteController's signal redraws the row and is passed on to listeners as text.
 */
#include "meta/events/ui_lose_event_listener.h"

#include "core/data/data_manager.h"
#include "core/ui/helpers.h"
#include "core/ui/kit/kit.h"
#include "flow/route_controller.h"
#include "flow/steps/race_purse.h"

namespace nm {

UILoseEventListener::UILoseEventListener(std::string raceLabel) {
    activeObject = AddGroup(*this, "activeObject");
    const auto race = AddButton(activeObject, "raceBtn", ButtonKind::Primary, std::move(raceLabel));
    race->SetIcon(Sprite::Icon("flag-checkered"));
    raceBtn = race.FontSize(56).Width(480).StretchY().Right();
    raceBtn->SetKey(Key::Enter);

    deActiveObject = AddRow(*this, "deActiveObject", 20, Justify::End).Hidden();
    const auto clock = AddPanel(deActiveObject, "clock", Looks::Leaning(Looks::Well)).Width(280).AsRow(14);
    AddImage(clock, "icon", Sprite::Svg("lock")).Sized(56);
    eventCountText = AddText(clock, "eventCountText", "", Type::Heading).Tinted(Theme::Red).Width(160);
    skipBtn = AddButton(deActiveObject, "skipBtn", ButtonKind::Ad, "SKIP WAIT").Width(360).StretchY();
}

void UILoseEventListener::_OnEnable() {
    const DataManager& data = TheData();
    ShowLocked(!data.canPlayEvent);
    // Draws and reports the state at once, so the screen need not wait for the clock's next
    // signal. Outside the event no report goes out from here.
    if (data.currentEventStatus == EventStatus::Happening) {
        OnUpdateEventTimer(data.canPlayEvent, data.player.lastLoseEvent.value() - Time::localNow());
    }
    // Drops an earlier connection, so that repeated calls leave one and not two.
    _OnDisable();
    TheRoute().onUpdateEventLoseTimer.Connect(*this, &UILoseEventListener::OnUpdateEventTimer);
}

void UILoseEventListener::_OnDisable() {
    TheRoute().onUpdateEventLoseTimer.Disconnect(*this);
}

void UILoseEventListener::LiftLock() {
    TheRoute().purse().LiftEventLock();
}

void UILoseEventListener::OnUpdateEventTimer(bool canPlay, TimeSpan timer) {
    ShowLocked(!canPlay);
    eventCountText->SetText(canPlay ? "" : Helpers::FormatTimeSpanToHour(timer));
    // The text is empty when racing is allowed, so a listener must go by canPlay, as
    // UIEventItem::UpdateEventName does.
    onUpdateEventLoseTimer.Emit(canPlay, eventCountText->text());
}

void UILoseEventListener::ShowLocked(bool locked) {
    activeObject->SetActive(!locked);
    deActiveObject->SetActive(locked);
}

}  // namespace nm
