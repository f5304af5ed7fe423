#pragma once

#include "engine/base/signal.h"
#include "engine/scene/singleton.h"

namespace nm {

enum class Quality { Unknown = -1, Low, Normal, High, Ultra };

// Owns the graphics level: applies it, stores it, and picks one on the first run. The stored level applies as soon
// as the component awakes.
class QualityManager : public StaticInstance<QualityManager> {
public:
    static Quality quality() { return quality_; }
    // 0 to 3.
    static int QualityInt();
    static void SetQuality(Quality quality);
    // The option cells of the settings screen mark themselves by this.
    static Signal<Quality>& OnQualityChanged();

    static void AutoCheckQuality();
    // Never Ultra.
    static Quality QualityFor(bool android, int systemMemoryMb, int graphicsMemoryMb);

private:
    void Awake() override;

    static inline Quality quality_ = Quality::Unknown;
};

}  // namespace nm
