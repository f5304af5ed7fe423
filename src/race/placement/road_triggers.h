#pragma once

#include "engine/scene/component.h"

// What notices a race car passing through.
namespace nm {

class AIController;
class AISpawn;
class Collider;
class ParticleSystem;

// Makes the object a trigger: a box of that size that stands on its origin.
Collider& AddTriggerBox(GameObject& object, const Vec3& size);
bool HasTag(const Collider& collider, std::string_view tag);

// The near-miss sensor of a traffic car. It counts once, as the player leaves it at high speed.
class HitCheckForBot : public Component {
public:
    // It reaches `gap` metres beyond the car's sides.
    HitCheckForBot(const AIController& controller, float gap);

private:
    // A pooled car is armed again.
    void OnEnable() override { isTrigger = false; }
    bool Notices(const Collider& other) const;
    void OnTriggerEnter(Collider& other);
    void OnTriggerExit(Collider& other);

    const AIController& controller;
    bool isTrigger = false;
    bool isLeft = false;  // of the player
};

// The end of a part, where the next one is asked for.
class EndPathTrigger : public Component {
public:
    explicit EndPathTrigger(AISpawn& spawner);

    void MoveTo(const Vec3& position);
};

// The finish line. It builds its gantry.
class FinishTrigger : public Component {
public:
    FinishTrigger();

private:
    void OnTriggerEnter(Collider& other);

    GameObject* finishVFX;
};

// Sets off the fireworks as the player comes up to the line.
class FinishFXTrigger : public Component {
public:
    explicit FinishFXTrigger(std::vector<ParticleSystem*> particleSystem);

private:
    void OnTriggerEnter(Collider& other);

    std::vector<ParticleSystem*> particleSystem;
    bool isActive = false;
};

}  // namespace nm
