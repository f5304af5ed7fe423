#pragma once

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "core/ui/ui_anim.h"

// What the HUD shows of the pickups.
namespace nm {

// The gold and the diamonds picked up in this race. What is added flies to its counter.
class UICurrency : public UiComponent {
public:
    UICurrency();

    // Where the next pickup flies from.
    void SetStartPoint(const Vec3& worldPosition);
    void UpdateGoldValue(int total) { Count(gold, total); }
    void UpdateDiamondValue(int total) { Count(diamonds, total); }
    void ResetValue();

private:
    struct Counter {
        Amount* pill;
        ParticleLockAt* flight;
        int shown = 0;
    };

    Counter AddCounter(const std::string& name, const char* icon, int row);
    void Count(Counter& counter, int total);

    RectTransform* startPointTransform;
    Counter gold, diamonds;
};

// A running booster, inside a ring that empties with its time.
class ItemSlot : public UIAnimBase {
public:
    ItemSlot();

    void Begin(ItemType booster);
    // It leaves at 0.
    void SetFill(float share);
    float fill() const;

private:
    Image* icon;
    Arc* ring;
};

// The roulette of a gift box, which draws one of the boosters.
class EndlessGiftbox : public UIAnimBase {
public:
    EndlessGiftbox();

    // One that is spinning starts over.
    void OpenEndlessGiftBox(std::function<void(ItemType)> onComplete);

private:
    void _OnShowCompleted() override { isActive = true; }
    void Update() override;

    Image* itemIcon;
    Arc* progress;
    std::function<void(ItemType)> _onComplete;
    ItemType current = ItemType::NITRO;
    bool isActive = false;
    float time = 0;
};

// Runs from `start` to `end` and back, `loopCount` times one way, as `t` runs from 0 to 1.
int LerpIntPingPong(int start, int end, float t, int loopCount);

}  // namespace nm
