/*
 * Shows what the player collects: the gold and diamond counters, the slots of running boosters and
 * the gift box that draws one. A counter remembers the total it last showed and, on a new one,
 * sends an icon from the start point to its pill while the number runs. Slots and gift box share a
 * ring that empties with the time left, and both pop up on Show and leave on Hide. The box picks
 * its booster while it spins and hands over the last pick through a callback.
 */
#include "race/hud/item_widgets.h"

#include "art/props/pickups.h"
#include "core/ui/helpers.h"
#include "core/ui/particle_lock_at.h"
#include "core/ui/text_extension.h"
#include "engine/base/time.h"
#include "engine/ui/canvas.h"
#include "race/hud/hud_kit.h"
#include "race/rules/boosters.h"

namespace nm {
namespace {

constexpr float CountTime = 0.25f;  // seconds
constexpr float FlightTime = 0.6f;  // seconds
constexpr float RouletteTime = 2;   // seconds
constexpr float RouletteFlipsPerSecond = 12;

Arc* AddRing(UiComponent& dial) {
    dial.gameObject().AddComponent<Panel>(Looks::Rounded(Looks::Glass));
    return AddArc(dial, "ring", {.thickness = 9}).Fill(3);
}

std::vector<Sprite> BoosterIcons() {
    std::vector<Sprite> icons;
    for (const ItemType booster : BoosterTypes) icons.push_back(HudKit::IconOf(booster));
    return icons;
}

}  // namespace

UICurrency::UICurrency()
    : startPointTransform(AddGroup(*this, "startPointTransform").Sized(1)),
      gold(AddCounter("goldValueText", "coin", 1)),
      diamonds(AddCounter("diaMondVaueText", "gem", 2)) {}

// Rows go down from the top margin in steps of PillPitch: row 1 stands at 32 + 72 = 104, row 2 at
// 176.
UICurrency::Counter UICurrency::AddCounter(const std::string& name, const char* icon, int row) {
    const auto pill = HudKit::AddCounter(*this, name, Sprite::Svg(icon));
    pill.At(Anchor::TopRight, HudKit::Margin + 8, HudKit::Margin + row * HudKit::PillPitch);
    ParticleLockAt* flight = AddFlyingIcons(*this, "currencyParticle", Sprite::Svg(icon));
    flight->SetStartLifetime(FlightTime);
    flight->lockAtTime = FlightTime * 1.6f;
    flight->particle.settings.bursts = {{0, 1}};
    return {pill, flight};
}

void UICurrency::SetStartPoint(const Vec3& worldPosition) {
    const Canvas& canvas = *gameObject().GetComponentInParent<Canvas>();
    // From the bonnet, a pickup is taken behind the lens.
    const Vec2 reach = canvas.size() * 0.4f;
    const Vec2 point = Helpers::WorldToCanvas(canvas, worldPosition + Axis::Up * PickupVisual::HoverHeight);
    // On a canvas 1000 wide, a point at x = 700 is brought in to 400, so the flight starts in
    // view.
    startPointTransform->SetAnchoredPosition(glm::clamp(point, -reach, reach));
}

void UICurrency::Count(Counter& counter, int total) {
    if (total == counter.shown) return;
    // A reset to zero runs the number down without a flying icon.
    if (total > 0) counter.flight->Emit(startPointTransform, &counter.pill->icon.rectTransform());
    // The exchange hands over the old total as the start of the count and stores the new one in
    // the same step.
    TextExtension::DONumber(&counter.pill->text, std::exchange(counter.shown, total), total, CountTime);
}

void UICurrency::ResetValue() {
    Count(gold, 0);
    Count(diamonds, 0);
}

ItemSlot::ItemSlot() : icon(AddImage(*this, "icon").Fill(22)), ring(AddRing(*this)) {
    icon->mayShow = BoosterIcons();
    HudKit::Pops(*this);
}

void ItemSlot::Begin(ItemType booster) {
    icon->SetSprite(HudKit::IconOf(booster));
    // The cast needs each booster to have the same value in ItemType and PickupKind.
    ring->SetColor(ColorOf(static_cast<PickupKind>(booster)));
    ring->SetFill(1);
    Show();
}

void ItemSlot::SetFill(float share) {
    ring->SetFill(share);
    if (share <= 0) Hide();
}

float ItemSlot::fill() const {
    // A slot that is not on screen counts as empty, whatever its ring still holds.
    return gameObject().activeInHierarchy() ? ring->fill() : 0;
}

EndlessGiftbox::EndlessGiftbox() : itemIcon(AddImage(*this, "itemIcon").Fill(28)), progress(AddRing(*this)) {
    progress->SetColor(Theme::Amber);
    itemIcon->mayShow = BoosterIcons();
    AddImage(*this, "box", Sprite::Svg("gift_box_open")).At(Anchor::BottomRight, -18, -14).Sized(68);
    HudKit::Pops(*this);
}

void EndlessGiftbox::OpenEndlessGiftBox(std::function<void(ItemType)> onComplete) {
    _onComplete = std::move(onComplete);
    time = 0;
    progress->SetFill(1);
    current = BoosterTypes.front();
    itemIcon->SetSprite(HudKit::IconOf(current));
    Show();
}

void EndlessGiftbox::Update() {
    if (!isActive) return;
    if (time > RouletteTime) {
        // Cleared before the callback, so the result is reported once and not again while the box
        // hides.
        isActive = false;
        Call(_onComplete, current);
        return Hide();
    }
    const int flipsBefore = FloorToInt(time * RouletteFlipsPerSecond);
    time += Time::delta();
    progress->SetFill(1 - time / RouletteTime);
    // A new booster comes only when the time crosses a twelfth of a second: from 0.07 to 0.09 s
    // the product goes from 0.84 to 1.08, so it flips. A long frame that crosses several still
    // flips once.
    if (FloorToInt(time * RouletteFlipsPerSecond) == flipsBefore) return;
    current = Random::game().Pick(BoosterTypes);
    itemIcon->SetSprite(HudKit::IconOf(current));
}

int LerpIntPingPong(int start, int end, float t, int loopCount) {
    const float swing = Repeat(loopCount * t, 2);
    // `end` is exclusive, and the turning point would otherwise return it. From 0 to 4 with one
    // loop, t = 0.5 gives 2 and t = 1 gives 3. With two loops, t = 0.75 makes a swing of 1.5,
    // which is 2 on the way back.
    if (swing == 1) return end - 1;
    return FloorToInt(swing < 1 ? start + swing * (end - start) : end - (swing - 1) * (end - start));
}

}  // namespace nm
