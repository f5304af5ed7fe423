/*
 * Builds a shop card in a wide or a narrow form and shows or hides its face as the list scrolls.
 * The constructor takes the look from the pack's row in the table, SetData later supplies the
 * amount, and SetInZone can be called every frame, since it acts only when the answer changes.
 */
#include "meta/shop/ui_select_shop.h"

#include "core/data/catalogues/reward_data.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"
#include "meta/common/flourishes.h"
#include "meta/common/prize.h"

namespace nm {
namespace {

constexpr float WideWidth = 900;
constexpr float NarrowWidth = 360;
constexpr float MinScale = 0.8f;
constexpr float ScaleSeconds = 0.17f;

struct PackLook {
    const char* label;
    const char* pitch;
    Color top, bottom;
};

// By ShopCurrencyItemEvent.
constexpr PackLook PackLooks[]{
    {"FREE GOLD", "For new cars, paint and upgrades", Color::Hex(0xC2501A), Color::Hex(0x46184A)},
    {"FREE GEM", "For rare cars, parts and second chances", Color::Hex(0x1479D0), Color::Hex(0x141C66)},
    {"FREE NITRO", "Blast through the traffic unharmed", Color::Hex(0x7B3FD6), Color::Hex(0x23176B)},
};

}  // namespace

UISelectShop::UISelectShop(ShopCurrencyItemEvent shopPack, Form form) : shopPack(shopPack) {
    const PackLook& look = PackLooks[static_cast<size_t>(shopPack)];
    const Currency currency = CurrencyOf(shopPack);
    const bool wide = form == Form::Wide;
    Widget{*this}.Width(wide ? WideWidth : NarrowWidth);
    face = AddPanel(*this, "face", Looks::Raised(look.top, look.bottom, 0.45f));

    // On the wide card the picture is 400 across and centred at -200, so it ends at the card's
    // middle and leaves the right half to the words. The narrow card lifts it by 80 and puts the
    // words below.
    const Vec2 at = wide ? Vec2{-200, 0} : Vec2{0, 80};
    // The shine can be larger than the card, 520 against 360 on the narrow one, so it sits in a
    // clipped group; the picture stays outside that group.
    const auto window = AddGroup(face, "window").Fill(3).Clipped();
    AddShine(window, "shine", ColorOf(currency)).Sized(wide ? 860 : 520).At(Anchor::Center, at.x, at.y);
    AddImage(face, "picture", HeapOf(currency)).Sized(wide ? 400 : 250).At(Anchor::Center, at.x, at.y);

    const auto words =
        AddColumn(face, "words", 8).Fill(wide ? 480 : 28, wide ? 64 : 28, wide ? 44 : 28, wide ? 64 : 32);
    AddText(words, "txtLabel", look.label, Type::Title).FontSize(wide ? 72 : 56);
    if (wide) AddText(words, "txtPitch", look.pitch, Type::Body).Height(84);
    AddSpacer(words);
    txtValue = AddText(words, "txtValue", "", Type::Overlay).FontSize(wide ? 128 : 80);
    if (wide) AddSpacer(words);
    btnSelect = AddButton(words, "btnSelect", ButtonKind::Ad, "WATCH").StretchX(10, 10);
}

void UISelectShop::SetData(const ShopCurrencyItem& item) {
    // Only the address is kept, so the item must outlive the card.
    data = &item;
    txtValue->SetText("+" + ToText(item.value));
}

void UISelectShop::SetInZone(bool inZone) {
    if (std::exchange(inZone_, inZone) == inZone) return;
    // A shrink still under way must not finish after the card has come back and switch its face
    // off.
    Tweens::Kill(face->transform());
    // A hidden face has to be active again before its growth can be seen.
    face->SetActive(true);
    Tweens::Scale(*this, face->transform(), inZone ? 1 : MinScale, ScaleSeconds).OnComplete([this] {
        face->SetActive(inZone_);
    });
}

}  // namespace nm
