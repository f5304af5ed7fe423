#pragma once

#include "engine/scene/singleton.h"

namespace nm {

// OUTLINE
class GameController : public Singleton<GameController> {
public:
    void OnRevive() {}
    void OnBuyTime(float) {}
    void CompleteEndless() {}
    void CompleteEvent() {}
    void CompleteDual() {}
    void LoseMission() {}
};

}  // namespace nm
