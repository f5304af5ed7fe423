#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/button.h"
#include "meta/common/prize.h"

namespace nm {

class ClaimedMark;
class Json;

// One of the day's free gifts.
class UISelectFreeGift : public Button {
public:
    // `gift` is its entry in assets/data/free_gifts.json.
    UISelectFreeGift(int indexFreeGift, const Json& gift);

    const int indexFreeGift;  // from 1
    const Prize prize;

    ClaimType claimType() const { return claimType_; }
    void FillData(int indexCanClaim);
    void StampClaimed();

private:
    ClaimType claimType_ = ClaimType::LOCK;
    GameObject *shine, *Select, *watch, *padlock;
    ClaimedMark* Claimped;
};

}  // namespace nm
