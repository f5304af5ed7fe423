#include "meta/rewards/pop_reward.h"

namespace nm {
namespace {

// With the first one's shrinking, 3.5 s from the start of one shrinking to the start of the next.
constexpr float SecondShownSeconds = 3.25f;

}  // namespace

void PopReward::PrepareShow(int valueRewardGold, int valueRewardGem, int valueRewardNitro, bool isOnceReward) {
    if (!isOnceReward || valueRewardGold != 0) {
        first = {Currency::Gold, valueRewardGold};
    } else if (valueRewardGem != 0) {
        first = {Currency::Diamond, valueRewardGem};
    } else if (valueRewardNitro != 0) {
        first = {Currency::Nitro, valueRewardNitro};
    }
    second.reset();
    if (!isOnceReward) second = Prize{Currency::Diamond, valueRewardGem};
    SetAmount(first);
}

Sequence PopReward::AnimReward() {
    co_await Present(ShownSeconds);
    if (!second) co_return;
    SetAmount(*second);
    co_await Present(SecondShownSeconds);
}

void PopReward::SetAmount(const Prize& prize) {
    SetPrize(HeapOf(prize.currency), std::to_string(prize.amount), ColorOf(prize.currency));
}

}  // namespace nm
