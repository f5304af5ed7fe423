/*
 * Keeps one part in a slot: it adopts the slot's first child when created, and destroys the old
 * part before making the next.
 */
#include "garage/showroom/cargarage_item.h"

namespace nm {

CargarageItem::CargarageItem() {
    if (!gameObject().children().empty()) currentItem = gameObject().children().front();
}

void CargarageItem::OnItemChanged(const Template& item) {
    if (!item) return;
    if (currentItem) currentItem->Destroy();
    currentItem = item(gameObject());
}

}  // namespace nm
