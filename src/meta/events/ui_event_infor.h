#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "meta/events/ui_event_status_listener.h"

namespace nm {

// The event's poster: its name, its clock, the car at the end of it and all that it pays; and beside that, the ladder.
class UIEventInfor : public UIEventStatusListener {
public:
    UIEventInfor();

    // Shown only while the event runs.
    std::vector<GameObject*> customForEvent;
    ScrollView* levelList;
    Signal<> onStatusChanged;

private:
    void AddPoster(GameObject& poster);
    void AddTotals(GameObject& poster);
    void OnEnable() override;
    void OnUpdateEventTimer(bool newStatus, TimeSpan timer) override;

    Text *totalGold, *totalDiamond, *totalSpin, *totalCar, *timeString;
    Image* grandPrize;
    Text* txtGrandPrize;
};

}  // namespace nm
