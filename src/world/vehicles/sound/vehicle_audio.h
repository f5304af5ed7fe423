#pragma once

#include "engine/scene/component.h"
#include "engine/vehicle/gearbox.h"

namespace nm {

class AudioSource;
class EngineSoundBridge;
class LayeredSoundBase;
class RaceLink;
class VehicleController;

// A race car's sound. It works out the revs and the gear for the layered engine, and plays the wind, the tyres and
// the knocks itself.
class VehicleAudio : public Component {
public:
    VehicleAudio(VehicleController& vehicle, LayeredSoundBase& layeredSound, EngineSoundBridge& soundBridge,
                 const RaceLink& race);

    RevRange engine;
    float maxspeedbase = 50;  // m/s: the top speed that those revs belong to

    // Starts the engine, once the car has its cap. A faster car revs higher.
    void InitForEngine(float volumeShare = 1);

    float m_engineRpm() const { return gearbox.rpm(); }
    int m_gear() const { return gearbox.gear(); }
    // For the needle: 0.4 at the top revs.
    float simulatedGearRatio() const;

private:
    void Update() override;
    void Silence();
    void UpdateRoadNoise();
    void OnImpact();
    AudioSource& AddSource(const char* loopName = nullptr);
    // Glides a loop to that share of the car's volume; a silent one is stopped.
    void Fade(AudioSource& loop, float level) const;
    float volume() const;

    VehicleController& vehicle;
    LayeredSoundBase& layeredSound;
    EngineSoundBridge& soundBridge;
    const RaceLink& race;
    AudioSource& wind;
    AudioSource& squeal;
    AudioSource& scrape;
    AudioSource& knocks;

    Gearbox gearbox;
    float gearedSpeed = 0;  // m/s that the top gear reaches; 0 until the engine is started
    float scaleVolume = 1;
    double scrapingUntil = 0;
};

}  // namespace nm
