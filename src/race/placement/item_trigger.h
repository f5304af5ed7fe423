#pragma once

#include "core/data/game_enums.h"
#include "engine/scene/component.h"

namespace nm {

class Collider;
class GameRaceController;
class ItemManager;
class MeshRenderer;
class StepInterpolation;

// Something on the road to drive through. Its object is active for as long as it can be seen and taken.
class RoadItem : public Component {
public:
    float xPos() const { return xPos_; }            // from the centre line
    float curvedPos() const { return curvedPos_; }  // its route distance

protected:
    explicit RoadItem(GameRaceController& race);

    virtual void OnTriggerEnter(Collider& other) = 0;
    // Stands it on the road's surface, facing the cars, and shows it.
    void Appear();

    GameRaceController& race;
    float xPos_ = 0;
    float curvedPos_ = 0;
};

// A pickup. It appears once the road under it is laid, and goes back to its pool when taken or left behind.
class ItemTrigger : public RoadItem {
public:
    ItemTrigger(ItemManager& manager, GameRaceController& race, ItemType type);

    const ItemType type;
    const int value;  // of gold and diamonds

    void SetStart(float x, float routeDistance);
    // In each physics step while racing.
    void Step();

private:
    void OnTriggerEnter(Collider& other) override;
    void SnapWhenNear();
    void FollowMagnet();

    ItemManager& manager;
    StepInterpolation& smoothing;
    bool correctPosition = false;
};

// The next letter of the word hunt.
class LetterItemTrigger : public RoadItem {
public:
    explicit LetterItemTrigger(GameRaceController& race);

    void Show(float x, float routeDistance, char letter);

private:
    void OnTriggerEnter(Collider& other) override;

    MeshRenderer& letterMesh;
};

}  // namespace nm
