#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace nm {

// The first scene's one job: sign in, and load the base scene behind the overlay.
class SplashScene : public PersistentSingleton<SplashScene> {
public:
    explicit SplashScene(std::string loadSceneName) : loadSceneName(std::move(loadSceneName)) {}

private:
    void Start() override { StartSequence(DOStart()); }
    Sequence DOStart();

    std::string loadSceneName;
};

}  // namespace nm
