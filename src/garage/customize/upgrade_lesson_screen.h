#pragma once

#include "core/ui/kit/fwd.h"

namespace nm {

// What the upgrade lesson needs of the customize screen, which offers it. The lesson stands above the garage, so the
// garage declares what it lends.
class UpgradeLessonScreen {
public:
    virtual RectTransform& powerUpgradeButton() const = 0;
    virtual void UpgradePower() = 0;
    virtual RectTransform& paintCell(int colorId) const = 0;
    virtual void PickPaint(int colorId) = 0;
    // Opens the paint tab with that paint in view.
    virtual void OpenPaintTab(int colorId) = 0;

protected:
    ~UpgradeLessonScreen() = default;
};

}  // namespace nm
