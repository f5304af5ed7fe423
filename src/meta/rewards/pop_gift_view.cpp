#include "meta/common/flourishes.h"
#include "meta/rewards/pop_gift.h"

namespace nm {

// Narrow enough to leave the medium rectangle its room on the left.
PopGift::View::View(GameObject& root) {
    frame = AddPopupFrame(root, "", {880, 740});
    Widget{*frame->panel}.CenterY(-40);  // below the toast that comes with it
    const auto column = AddColumn(frame, "column");
    const auto showcase = AddPanel(column, "showcase", JackpotLook).Clipped();
    AddShine(showcase, "shine").Sized(760);
    rewardCar = AddImage(showcase, "rewardCar").Fill(12);
    rewardNitro = AddImage(showcase, "rewardNitro").Sized(280);
    rewardUpgrade = AddImage(showcase, "rewardUpgrade").Sized(260);
    description = AddText(column, "description", "", Type::Body).FontSize(36).Height(76);
    BtnClaim = AddButton(column, "BtnClaim", ButtonKind::Primary, "CLAIM").Width(440);
    BtnClaim->SetKey(Key::Enter);
}

void PopGift::View::ShowPicture(Image& holder, const Sprite& picture) const {
    for (Image* each : {rewardCar, rewardNitro, rewardUpgrade}) each->SetActive(each == &holder);
    holder.SetSprite(picture);
}

}  // namespace nm
