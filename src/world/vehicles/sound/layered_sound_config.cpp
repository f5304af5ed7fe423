/*
 * Builds an engine's sound setup from the JSON settings and the recordings in the family's folder.
 * Load walks a table that ties a layer to its clip and volume curve, then adds the reversing
 * whine, which has one clip and one pair of curves for all families.
 */
#include "world/vehicles/sound/layered_sound_config.h"

#include "art/sounds/engine_bands.h"
#include "engine/base/json.h"
#include "engine/base/resources.h"

namespace nm {
namespace {

struct BandSource {
    EngineLayer layer;
    const char* clip;
    const char* volumeKey;
    // Load divides by this, so it must not be zero. With 0.5, a clip plays at pitch 1 at half revs
    // and at pitch 2 at full revs.
    float revs;  // at which the clip has its own pitch
};

// The rows do not follow the order of EngineLayer, so Load has to index by the layer field, not by
// the row.
constexpr BandSource BandSources[] = {
    {EngineLayer::Idle, "idle", "idle", IdleBandRevs},        {EngineLayer::LowOn, "low_on", "low", LowBandRevs},
    {EngineLayer::LowOff, "low_off", "low", LowBandRevs},     {EngineLayer::MedOn, "med_on", "med", MedBandRevs},
    {EngineLayer::MedOff, "med_off", "med", MedBandRevs},     {EngineLayer::HighOn, "high_on", "high", HighBandRevs},
    {EngineLayer::HighOff, "high_off", "high", HighBandRevs}, {EngineLayer::MaxRpm, "max_rpm", "limiter", HighBandRevs},
};

}  // namespace

LayeredSoundConfig LayeredSoundConfig::Load(const std::string& family) {
    const Json json = Json::Load("vehicles/engine_sound.json");
    const std::string folder = "Engines/" + json["voices"][family].As<std::string>() + "/";
    LayeredSoundConfig config;
    for (const BandSource& source : BandSources) {
        const int index = static_cast<int>(source.layer);
        config.exterior[index] = Resources<AudioClip>::Load(folder + source.clip);
        // In step with the revs, so that all the bands sound one note.
        const Curve pitch{{{0, 0}, {2, 2 / source.revs}}, Curve::Shape::Linear};
        config.bands[index] = {json["volume"][source.volumeKey].As<Curve>(), pitch};
    }
    const int reversing = static_cast<int>(EngineLayer::Reversing);
    config.exterior[reversing] = Resources<AudioClip>::Load("Sounds/sfx_reversing");
    config.bands[reversing] = {json["reversing"]["volume"].As<Curve>(), json["reversing"]["pitch"].As<Curve>()};
    // Copied last, once the reversing clip is in too, so that the view from inside lacks no layer.
    config.interior = config.exterior;
    return config;
}

}  // namespace nm
