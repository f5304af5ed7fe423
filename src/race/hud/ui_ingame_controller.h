#pragma once

#include "engine/scene/singleton.h"

namespace nm {

// OUTLINE
class UIIngameController : public Singleton<UIIngameController> {
public:
    void PauseAction() {}
    void OnResumeGame() {}
};

}  // namespace nm
