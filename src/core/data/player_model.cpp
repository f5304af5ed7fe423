/*
 * Fills a new record's five reward and login dates from one clock reading, so they start equal.
 */
#include "core/data/player_model.h"

#include "engine/base/time.h"

namespace nm {

PlayerModel::PlayerModel() {
    lastLogin = lastClaimFree = lastClaimNitroFree = lastResetDailyQuest = lastClaimIdleIncome = Time::utcNow();
}

}  // namespace nm
