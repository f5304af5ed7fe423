#pragma once

#include <string>

#include "core/ui/kit/fwd.h"
#include "engine/base/signal.h"
#include "engine/ui/ui_component.h"
#include "meta/rules/events.h"

namespace nm {

class ClaimedMark;
struct CarModel;
struct EventItem;

// One step of the event ladder: its number on the rail, its prize, and a button that races for it or claims it.
class UIEventItem : public UiComponent {
public:
    explicit UIEventItem(const EventItem& data);

    // The step to race next was pressed, and may be raced.
    Signal<> onRace;

    ItemStatus itemStatus() const { return itemStatus_; }
    void OnFill();
    void UpdateEventName(bool canPlay, const std::string& timer);

private:
    void AddRail();
    void AddPrize(GameObject& card);
    void OnClaimClick();
    void Claim();

    const EventItem& data;
    CarModel* const car;  // null unless it is the prize
    ItemStatus itemStatus_ = ItemStatus::LOCK;

    Panel *rail, *node;
    Text* txtIndex;
    LabelButton* claimBtn;
    ClaimedMark* tickObject;
    GameObject* halo;
};

}  // namespace nm
