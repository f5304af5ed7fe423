#pragma once

#include "core/data/game_enums.h"

namespace nm {

enum class ItemStatus { LOCK, ACTIVE, CANCLAIM, CLAIMED };

// Steps count from 1; those below `nextStep` are won. What is won can still be claimed after the event's end.
constexpr ItemStatus StatusOfStep(int step, int nextStep, bool isClaimed, EventStatus event) {
    if (event == EventStatus::Coming || step > nextStep) return ItemStatus::LOCK;
    if (step < nextStep) return isClaimed ? ItemStatus::CLAIMED : ItemStatus::CANCLAIM;
    return event == EventStatus::Happening ? ItemStatus::ACTIVE : ItemStatus::LOCK;
}

}  // namespace nm
