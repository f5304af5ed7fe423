#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace nm {

// A place on a car that holds one replaceable part.
class CargarageItem : public Component {
public:
    // Makes a part as a child of the slot.
    using Template = std::function<GameObject&(GameObject& slot)>;

    CargarageItem();

    // An empty template changes nothing.
    void OnItemChanged(const Template& item);

    Ref<GameObject> currentItem;
};

}  // namespace nm
