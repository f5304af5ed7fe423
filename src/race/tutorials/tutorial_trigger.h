#pragma once

#include "core/data/game_enums.h"
#include "engine/scene/component.h"

namespace nm {

class AIController;
class Collider;

// Surrounds a traffic car, and offers a tutorial step when the player comes up to it in the way that the step needs.
class TutorialTrigger : public Component {
public:
    TutorialTrigger();

    void SetTarget(const AIController& car, TutorialID id);
    void ResetID(TutorialID id) { tutorialID = id; }
    bool GetBotReverse() const;

private:
    void OnTriggerEnter(Collider& other);
    void FixedUpdate() override;
    // `lateral` is the distance between the two cars' middles, across the road.
    bool Suits(float lateral) const;

    Ref<const AIController> targetBot;
    TutorialID tutorialID = TutorialID::None;
    bool isTrigger = false;
};

}  // namespace nm
