#pragma once

#include <vector>

#include "garage/rules/prices.h"
#include "garage/widgets/shelf.h"

namespace nm {

class UICustomize;
class UISelectCustomize;
struct PartKind;

// The list of one kind of part. Selecting a part shows it on the car, and fits it if the car owns it.
class CustomManager : public Shelf {
public:
    explicit CustomManager(const PartKind& kind) : kind(kind) {}

    void InitCustomizeList(UICustomize& screen);
    void OnResetItemStatus(CarModel& car);
    void OnShow();
    // Also takes a part that was only being tried off the car.
    void OnHide();

    // Null stands for the first part.
    void OnItemChange(UISelectCustomize* cell);
    void OnBuy();

    // The cell of the part with that ID, or null.
    UISelectCustomize* GetItem(int id) const;
    using Shelf::BringIntoView;

private:
    UISelectCustomize* fittedCell() const;
    Price price() const;
    void OnSelectItem();
    void OnBuySuccess();
    void AutoScroll();

    const PartKind& kind;
    std::vector<UISelectCustomize*> listUICustomize;
    UISelectCustomize* currentCustomize = nullptr;
    CarModel* currentCar = nullptr;
    UICustomize* uiCustomize = nullptr;
};

}  // namespace nm
