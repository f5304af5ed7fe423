#pragma once

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/temporary_folder.h"
#include "engine/scene/component.h"

namespace nm {

// A test on the real engine, without a window, in a fresh data folder. An error that is logged and not taken fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void Run(float seconds);
    // False if the condition does not come to hold within the time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    // Quits, and starts a new engine on the same data folder.
    void Restart();

    // A component on a new object of its own.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return GameObject::Create("test").AddComponent<T>(std::forward<Args>(args)...);
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    TemporaryFolder folder;
    EngineSettings settings;
    std::optional<Engine> engine;

private:
    std::vector<std::string> errors;
    Log::Listener errorListener;
};

// A component with no behaviour, to own a test's tweens, sequences and connections.
class Owner : public Component {};

// The path of a file under tests/.
std::string TestFile(std::string_view name);

}  // namespace nm
