/*
 * Lays a price and a MAX badge in the same plate and switches between them, so that one is visible
 * at a time.
 */
#include "garage/widgets/price_plate.h"

#include "core/ui/kit/displays.h"

namespace nm {

PricePlate::PricePlate() {
    const auto price = AddPanel(*this, "Price", Looks::Leaning(Looks::Cyan));
    Price = price;
    priceText = AddPriceTag(price, "priceText", Sprite::Svg("coin")).Tinted(Theme::Ink);

    // Hidden from the start, so a new plate is in the price state, with an empty text until
    // ShowPrice fills it.
    const auto badge = AddPanel(*this, "MAX", Looks::Leaning(Looks::Well)).Hidden();
    MAX = badge;
    AddText(badge, "label", "MAX", Type::Number).Tinted(Theme::Cyan);
}

void PricePlate::ShowPrice(std::string_view gold) {
    priceText->text.SetText(gold);
    Price->SetActive(true);
    MAX->SetActive(false);
}

void PricePlate::ShowMax() {
    Price->SetActive(false);
    MAX->SetActive(true);
}

}  // namespace nm
