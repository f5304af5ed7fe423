#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace nm {

// Plays one of several named states. A state poses its objects for a progress of 0..1.
class Animator : public Component {
public:
    struct State {
        float duration = 0;  // seconds; 0 for a state that is a single pose
        bool loops = false;
        std::function<void(float progress)> pose = nullptr;
        std::string next = {};  // played when this one ends
    };

    bool useUnscaledTime = false;

    // The first state added plays until another is asked for.
    void AddState(std::string name, State state);
    // Starts the state from its beginning, unless it is the one playing.
    void Play(const std::string& name);
    void Restart();
    const std::string& state() const { return current; }

private:
    void OnEnable() override { Restart(); }
    void Update() override;
    void Pose();

    std::map<std::string, State> states;
    std::string current;
    float elapsed = 0;
    bool ended = true;
};

}  // namespace nm
