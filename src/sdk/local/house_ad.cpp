/*
 * Fills the views of an ad layout with one house product and connects its button to the store.
 */
#include "sdk/local/house_ad.h"

#include "core/ui/kit/buttons.h"
#include "sdk/store_sdk.h"

namespace nm {

void HouseAd::DrawInto(const AdViews& views) const {
    constexpr float Stars = 5;
    // The icon, the headline and the button are used without a check, so every layout must have
    // them; the other views may be null.
    views.adIcon->SetSprite(Sprite::Svg(product.icon()));
    views.adHeadline->SetText(product.name);
    if (views.adImage) views.adImage->SetSprite(Sprite::Svg(product.picture));
    if (views.adBody) views.adBody->SetText(product.tagline);
    if (views.adAdvertiser) views.adAdvertiser->SetText(product.maker);
    // A rating of 4.5 out of 5 fills 0.9 of the stars.
    if (views.adRating) views.adRating->SetFill(product.rating / Stars);
    if (views.adPrice) views.adPrice->SetText("FREE");
    if (views.adStore) views.adStore->SetText("No account needed");

    LabelButton* button = views.adCTA;
    button->SetText(product.action);
    // The copied ad holds only references, so the product and the store must outlive the button.
    button->onClick.Connect(*button, [button, ad = *this] {
        if (!ad.store.OpenStorePage(ad.product.id)) button->SetText("SOON");
    });
}

}  // namespace nm
