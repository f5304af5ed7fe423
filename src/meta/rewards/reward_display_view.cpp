/*
 * Lays out the prize popup, with the picture inside a group of its own so that flipping and
 * scaling the group leaves the picture's margins alone; the amount stays blank until SetPrize.
 */
#include "meta/common/flourishes.h"
#include "meta/rewards/reward_display.h"

namespace nm {

RewardDisplay::View::View(GameObject& root) {
    const auto stage = AddStage(root, "animContent");
    animContent = stage;
    effect = AddShine(stage, "effect").Sized(1100).CenterY(50);
    AddText(stage, "title", "YOU GOT", Type::Title).CenterY(400);
    imageReward = AddGroup(stage, "imageReward").Sized(TallestPicture).CenterY(50);
    picture = AddImage(imageReward, "picture");
    txtValueReward = AddText(stage, "txtValueReward", "", Type::Overlay).FontSize(128).CenterY(-290);
}

}  // namespace nm
