#pragma once

namespace nm {

// A part of the engine that has work to do in each frame. The hooks are listed in the order in which they run.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // After the frame's input has been read, before any component runs.
    virtual void HandleInput() {}
    // In each physics step, after every FixedUpdate.
    virtual void Simulate(float /*step*/) {}
    // After every LateUpdate, whether or not the frame is drawn.
    virtual void LateUpdate() {}
    // In a drawn frame, before any system draws. Must not change the game, as Draw must not.
    virtual void BeforeDraw() {}
    // Must not change the game.
    virtual void Draw() {}
};

}  // namespace nm
