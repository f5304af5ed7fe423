#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/kit/widget.h"

namespace nm {

// The measures that the garage and the customise screen share: a shelf along the bottom, with tabs on it at the left
// and the main button at the right.
namespace GarageLayout {

constexpr float CellHeight = 170;
constexpr float ShelfHeight = 190;
constexpr float TabsHeight = 84;
constexpr Vec2 MainButton{420, 104};

}  // namespace GarageLayout

// What lies under one tab: a row of cells along the bottom of its parent. Hidden until opened.
class Shelf : public UiComponent {
protected:
    Shelf();

    void Open();
    // Ends with the object switched off.
    void Close(Action onClosed);
    void BringIntoView(const UiComponent& cell);

    ScrollView& scrollRect;

private:
    UIAnimPopup& contentAnim;
};

// The room for a screen's panels, over a shade that calms the floor behind the shelf.
Widget<RectTransform> AddGarageArea(Parent content);
// The row for the tabs, on the shelf.
Widget<RectTransform> AddTabRow(Parent area);
// The place of the main button, on the shelf.
Widget<RectTransform> AddMainButtonSlot(Parent area, std::string name);

}  // namespace nm
