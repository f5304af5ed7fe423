/*
 * Builds one gift card from its JSON entry and shows whether it is claimed, next or locked. The
 * prize is read once at construction, and both the card's colours and the later payment use it.
 * FillData works out the state from the card's number and the player's index.
 */
#include "meta/daily/ui_select_free_gift.h"

#include "core/data/player_model.h"
#include "engine/base/json.h"
#include "meta/common/flourishes.h"
#include "meta/rules/free_gifts.h"

namespace nm {
namespace {

Prize ReadPrize(const Json& gift) {
    using enum TypeFreeGift;
    // Only these three type names are listed as valid for a gift.
    const auto type = gift["type"].AsOneOf<TypeFreeGift>({{"GOLD", GOLD}, {"GEM", GEM}, {"NITRO", NITRO}});
    const int value = gift["value"].As<int>();
    // A gift of zero or less is reported as a data error on the value itself.
    if (value < 1) gift["value"].Fail("expected a number from 1");
    return {CurrencyOf(type), value};
}

}  // namespace

UISelectFreeGift::UISelectFreeGift(int indexFreeGift, const Json& gift)
    : indexFreeGift(indexFreeGift), prize(ReadPrize(gift)) {
    // Numbers start at 1, so the card numbered FreeGiftsPerDay is the day's last and gets the
    // richer look.
    gameObject().AddComponent<Panel>(indexFreeGift == PlayerModel::FreeGiftsPerDay ? JackpotLook : Looks::Card);
    const auto window = AddGroup(*this, "window").Fill(4).Clipped();
    AddGlow(window, "glow", ColorOf(prize.currency).WithAlpha(0.3f)).Sized(340).CenterY(60);
    shine = AddShine(window, "shine", ColorOf(prize.currency)).Sized(460).CenterY(60);

    const auto number = AddPanel(*this, "number", Looks::Rounded(Looks::Well)).Sized(60).At(Anchor::TopLeft, 14, 14);
    AddText(number, "txtIndexFreeGift", std::to_string(indexFreeGift), Type::Number);
    AddImage(*this, "imageGift", Sprite::Svg(gift["icon"].As<std::string>())).Sized(190).CenterY(60);
    const auto value = AddText(*this, "txtValueFreeGift", std::to_string(prize.amount), Type::Overlay);
    value.FontSize(60).Tinted(ColorOf(prize.currency)).Bottom(126);

    // The whole card is the button; this only looks like one.
    const auto plate = AddPanel(*this, "watch", Looks::Leaning(Looks::Green)).StretchX(30, 30).Bottom(26).Height(84);
    AddImage(plate.AsRow(10), "icon", Sprite::Icon("play-circle")).Sized(52).Tinted(Theme::Ink);
    AddText(plate, "label", "FREE", Type::Heading).Tinted(Theme::Ink);
    // Kept so that FillData can hide the button's likeness on cards that cannot be claimed; the
    // padlock shares the lower edge and appears on locked ones.
    watch = plate;
    padlock = AddImage(*this, "padlock", Sprite::Svg("lock")).Sized(68).Bottom(34);
    Claimped = AddClaimedMark(*this, "Claimped", 140);
    Select = AddHalo(*this, "Select", Theme::Green);
}

void UISelectFreeGift::FillData(int indexCanClaim) {
    // The state is stored because ClaimGift later checks it before asking for an ad.
    claimType_ = StatusOfFreeGift(indexFreeGift, indexCanClaim);
    const bool isNext = claimType_ == ClaimType::CANCLAIM;
    showsState = isNext;
    // The shine, halo and button look belong to the next gift alone, so they move along the row as
    // gifts are opened.
    for (GameObject* look : {shine, Select, watch}) look->SetActive(isNext);
    padlock->SetActive(claimType_ == ClaimType::LOCK);
    Claimped->SetActive(claimType_ == ClaimType::CLAIMED);
}

// Expects FillData to have switched the mark on already, as PopFreeGift does after opening the
// next gift.
void UISelectFreeGift::StampClaimed() {
    Claimped->StampIn();
}

}  // namespace nm
