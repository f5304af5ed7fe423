/*
 * Lays out one cell of a parts list, with a foot that holds a bonus badge or, for a part without a
 * bonus, its name. The list tells it whether the car owns the part, and the padlock follows.
 */
#include "garage/customize/ui_select_customize.h"

#include "core/data/catalogues/part_data.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"
#include "garage/customize/ui_item_power.h"

namespace nm {
namespace {

constexpr float Width = 250;
constexpr float FootHeight = 36;

}  // namespace

UISelectCustomize::UISelectCustomize(const ItemDataBase& part, Sprite picture) : itemData(part) {
    Widget{*this}.Width(Width);
    // Light enough for a black tyre to stand out.
    face.style.top = Color::Hex(0x6672C4);
    // The foot reaches 5 + 36 = 41 from the bottom, and the picture starts at 36 + 8 = 44, which
    // keeps them 3 apart.
    thumbItem = AddImage(*this, "thumbItem", std::move(picture)).Fill(12, 8, 12, FootHeight + 8);
    const auto foot = AddGroup(*this, "foot").StretchX(5, 5).Bottom(5).Height(FootHeight);
    if (hasBonus()) {
        itemPower = AddWidget<UIItemPower>(foot, "itemPower");
    } else {
        AddText(AddPanel(foot, "strip", Looks::Inset), "txtName", ToUpper(part.Name), Type::Small).StretchX(8, 8);
    }
}

bool UISelectCustomize::hasBonus() const {
    return itemData.powerType != ExtraPowerType::None && itemData.extraPower != 0;
}

// The badge hides its strip when disabled, so it is filled anew whenever the cell is enabled.
void UISelectCustomize::OnEnable() {
    if (itemPower) itemPower->SetStats(itemData);
}

void UISelectCustomize::UpdateUnlockStatus(bool isOwner) {
    isOwner_ = isOwner;
    SetLocked(!isOwner);
}

void UISelectCustomize::OnBuySuccess() {
    Active();
    UpdateUnlockStatus(true);
    Tweens::PunchScale(*this, thumbItem->transform(), Vec3{0.3f}, 0.6f);
}

}  // namespace nm
