/*
 * Keeps one graphics level for the whole program and passes each change on to the renderer, the
 * preferences and the listeners, in that order. Awake feeds SetQuality with the stored level, or
 * with one picked from the device's memory when none is stored. A picked level is stored as well,
 * so the next start reads it back.
 */
#include "core/ui/quality_manager.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"

namespace nm {
namespace {

constexpr const char* PreferenceKey = "GraphicManager";
constexpr int HighestLevel = static_cast<int>(Quality::Ultra);

void LogRendering(std::string_view label) {
    const RenderQuality& current = Renderer::quality();
    constexpr int Multisamples = 0;  // the higher levels draw a larger picture instead
    Log::Info("ResolutionScalingFixedDPIFactor{}: {} antiAliasing {}", label, current.renderScale, Multisamples);
}

}  // namespace

int QualityManager::QualityInt() {
    // Unknown is -1 and comes out as 0, so the renderer and the preferences get a real level.
    return std::clamp(static_cast<int>(quality_), 0, HighestLevel);
}

Signal<Quality>& QualityManager::OnQualityChanged() {
    static Signal<Quality> signal;
    return signal;
}

void QualityManager::SetQuality(Quality quality) {
    // Setting the present level again does nothing: no renderer call, no write, no signal.
    if (std::exchange(quality_, quality) == quality) return;
    LogRendering("");
    Renderer::SetQualityLevel(QualityInt());
    Preferences::SetInt(PreferenceKey, QualityInt());
    OnQualityChanged().Emit(quality);
}

void QualityManager::Awake() {
    StaticInstance::Awake();
    LogRendering(" Default");
    // The level is static and may outlive a component. Reset, it differs from whatever is loaded,
    // so SetQuality does not return early.
    quality_ = Quality::Unknown;
    const int stored = Preferences::GetInt(PreferenceKey, -1);
    if (stored < 0) return AutoCheckQuality();
    // A stored number above the range, such as 7, becomes 3.
    SetQuality(static_cast<Quality>(std::min(stored, HighestLevel)));
}

void QualityManager::AutoCheckQuality() {
    SetQuality(QualityFor(Device::isAndroid(), Device::systemMemoryMb(), Device::graphicsMemoryMb()));
}

Quality QualityManager::QualityFor(bool android, int systemMemoryMb, int graphicsMemoryMb) {
    // Both memories have to suffice: 8192 MB of system memory with 128 MB for graphics is still
    // Low. The Android limits exclude the number itself, so exactly 3072 MB there is at best
    // Normal, while elsewhere exactly 4096 MB can be High.
    const bool high = (android ? systemMemoryMb > 3072 : systemMemoryMb >= 4096) && graphicsMemoryMb >= 512;
    const bool normal = (android ? systemMemoryMb > 2048 : systemMemoryMb >= 2048) && graphicsMemoryMb >= 256;
    return high ? Quality::High : normal ? Quality::Normal : Quality::Low;
}

}  // namespace nm
