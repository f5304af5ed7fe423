#pragma once

#include "engine/scene/singleton.h"

namespace nm {

// Puts up the loading screen at the start, and turns the managers' troubles into toasts.
class UIInit : public StaticInstance<UIInit> {
public:
    // Covers the wait for an app-open ad.
    static void LoadingAds(bool active);

private:
    void Start() override;
};

}  // namespace nm
