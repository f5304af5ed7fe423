#pragma once

#include "engine/scene/singleton.h"

namespace nm {

// Clicks for every touch of the interface, outside races.
class InputReceiveManager : public Singleton<InputReceiveManager> {
public:
    // Whether the last touch began on the interface.
    bool isOverUI() const { return isOverUI_; }
    // Silent while the last click still sounds.
    void Click();

private:
    void Update() override;

    bool isOverUI_ = true;
    double quietUntil = 0;
};

}  // namespace nm
