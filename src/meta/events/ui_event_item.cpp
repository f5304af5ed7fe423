/*
 * Draws one ladder step and pays its prize. OnFill derives itemStatus_ from the saved claim flag,
 * the player's level and the event status, and the look of the row follows from it. A press on the
 * row's one button either claims here or goes out through onRace. Claim writes the flag before it
 * calls OnFill, so that the refill sees it.
 */
#include "meta/events/ui_event_item.h"

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/ui/car_looks.h"
#include "flow/ui_manager.h"
#include "meta/common/flourishes.h"
#include "meta/common/prize.h"

namespace nm {
namespace {

constexpr float RowHeight = 132;
constexpr float CarRowHeight = 196;
constexpr float RailWidth = 96;
constexpr const char* RaceLabel = "LET RACE!";

}  // namespace

// `data` stays a reference, so the catalogue's list must outlive the row and keep its elements in
// place. A car makes the row taller, 196 against 132. `index` counts from 1, so step 1 uses save
// slot 0.
UIEventItem::UIEventItem(const EventItem& data)
    : data(data), car(data.eventType == EventRewardType::CAR ? TheData().carData.GetCar(data.value) : nullptr) {
    Widget{*this}.Height(car ? CarRowHeight : RowHeight);
    AddRail();
    const auto card = AddPanel(*this, "card", car ? JackpotLook : Looks::Card).StretchX(RailWidth, 4);
    AddPrize(card.AsRow(20).Padding(16, 4, 32, 4)->gameObject());
    AddSpacer(card);
    claimBtn = AddButton(card, "claimBtn", ButtonKind::Normal, "").FontSize(36).Sized(250, 84);
    claimBtn->onClick.Connect(*this, &UIEventItem::OnClaimClick);
    tickObject = AddClaimedMark(card, "tickObject", 96);
    tickObject->MoveSealRight(108);
    halo = AddHalo(card, "halo", Theme::Cyan);

    // A car that the player has already is not given again.
    if (car && car->Unlock) TheData().eventClaimSaveDatas[data.index - 1] = true;
}

void UIEventItem::AddRail() {
    const auto track = AddGroup(*this, "track").Left().Width(RailWidth - Theme::Gap);
    // A negative inset: the line runs half a gap past the row at either end, so that the lines of
    // neighbouring rows join across a gap of that size.
    constexpr float Reach = -Theme::Gap / 2;
    const auto line = AddPanel(track, "rail", {}).Width(10).StretchY(Reach, Reach);
    // The first step's line loses its upper half and the last one's its lower half, so the rail
    // starts and ends at a node.
    if (data.index == 1) line.rectTransform().anchorMax.y = 0.5f;
    // Compared by address, so this holds only while `data` refers to the list's own element and
    // not to a copy.
    if (&data == &TheData().eventData.listDatas.back()) line.rectTransform().anchorMin.y = 0.5f;
    rail = line;
    node = AddPanel(track, "node").Sized(72);
    txtIndex = AddText(node, "txtIndex", std::to_string(data.index), Type::Number);
}

void UIEventItem::AddPrize(GameObject& card) {
    if (car) {
        const auto thumb = AddGroup(card, "thumb").Width(330);
        AddGlow(thumb, "glow", Theme::Amber.WithAlpha(0.55f));
        AddImage(thumb, "rewardThumb", CarPicture(*car));
        const auto words = AddColumn(card, "words", 6).Width(270);
        AddTag(words, "tag", "EVENT CAR").Left();
        AddText(words, "rewardText", car->Name, Type::Heading).StretchX().Height(56).Align(TextAlign::Left);
        return;
    }
    const bool isSpins = data.eventType == EventRewardType::SPIN;
    AddImage(card, "rewardIcon", Sprite::Svg(isSpins ? data.rewardThumb : data.rewardIcon)).Sized(130, 100);
    // A spin prize of 3 reads "+ 3 SPIN", while a currency prize of 500 reads "+ 500" and is told
    // apart by icon and tint.
    const std::string amount = "+ " + std::to_string(data.value) + (isSpins ? " SPIN" : "");
    AddText(card, "rewardText", amount, Type::Title)
        .Tinted(isSpins ? Colors::White : ColorOf(CurrencyOf(data.eventType)));
}

void UIEventItem::OnFill() {
    const bool isClaimed = TheData().eventClaimSaveDatas[data.index - 1];
    itemStatus_ = StatusOfStep(data.index, ThePlayer().currentLevelEvent, isClaimed, TheData().currentEventStatus);
    const bool isLocked = itemStatus_ == ItemStatus::LOCK;
    const bool isNext = itemStatus_ == ItemStatus::ACTIVE;

    rail->SetColor(isLocked ? Theme::PanelTop : Theme::Cyan);
    node->style = Looks::Rounded(isLocked ? Looks::Card : Looks::Cyan);
    txtIndex->SetColor(isLocked ? Theme::Muted : Theme::Ink);
    halo->SetActive(isNext);
    tickObject->SetActive(itemStatus_ == ItemStatus::CLAIMED);

    claimBtn->SetActive(itemStatus_ != ItemStatus::CLAIMED);
    // LOCK gets glass and the step's name, ACTIVE the race label, and what remains the claim
    // label. CLAIMED falls there too, but its button is hidden above.
    claimBtn->SetKind(isLocked ? ButtonKind::Glass : isNext ? ButtonKind::Selected : ButtonKind::Primary);
    claimBtn->SetIcon(isLocked ? Sprite::Icon("lock") : Sprite{});
    claimBtn->SetText(isLocked ? data.name : isNext ? RaceLabel : "CLAIM");
    claimBtn->showsState = !isLocked;
}

// Changes only the button's look and not itemStatus_. The row stays ACTIVE through the lock, which
// is why OnClaimClick also tests canPlayEvent.
void UIEventItem::UpdateEventName(bool canPlay, const std::string& timer) {
    claimBtn->SetKind(canPlay ? ButtonKind::Selected : ButtonKind::Glass);
    claimBtn->SetText(canPlay ? RaceLabel : timer);
}

void UIEventItem::OnClaimClick() {
    if (itemStatus_ == ItemStatus::CANCLAIM) return Claim();
    if (itemStatus_ == ItemStatus::ACTIVE && TheData().canPlayEvent) onRace.Emit();
}

void UIEventItem::Claim() {
    TheData().eventClaimSaveDatas[data.index - 1] = true;
    if (car) {
        PayCar(*car);
    } else {
        const Prize prize{CurrencyOf(data.eventType), data.value};
        Pay(prize);
        if (prize.currency == Currency::Gold) SoundFX::collectGoldSnd();
        if (prize.currency == Currency::Diamond) SoundFX::collectDiamondSnd();
        if (prize.currency == Currency::Spin) Announce(prize);
        UIManager::UpdateMoney();
    }
    // Comes before OnFill, which hides the button whose rectangle is passed here.
    UIManager::BoomAnim(&claimBtn->rectTransform());
    OnFill();
    // Needs the mark switched on, which OnFill has just done for a claimed step.
    tickObject->StampIn();
}

}  // namespace nm
