/*
 * Builds the gift cards from the JSON list, numbering them from 1 in the order of the data.
 */
#include "core/data/player_model.h"
#include "core/ui/kit/kit.h"
#include "engine/base/json.h"
#include "meta/daily/pop_free_gift.h"
#include "meta/daily/ui_select_free_gift.h"

namespace nm {

PopFreeGift::View::View(GameObject& root) {
    frame = AddPopupFrame(root, "FREE GIFTS", {1640, 740});
    const auto column = AddColumn(frame, "column", 28);
    const auto row = AddRow(column, "gifts", 24);
    const Json gifts = Json::Load("data/free_gifts.json")["gifts"];
    int index = 0;
    for (const Json& gift : gifts.Items()) {
        listItemFreeGift.push_back(AddWidget<UISelectFreeGift>(row, "btnSelect", ++index, gift));
    }
    // The count must match because the cards' numbers select the ad purposes, and the last number
    // gets the special look.
    if (index != PlayerModel::FreeGiftsPerDay) gifts.Fail("expected five gifts");
    txtHint = AddCaption(column, "txtHint", "").FontSize(36).Height(44);
}

}  // namespace nm
