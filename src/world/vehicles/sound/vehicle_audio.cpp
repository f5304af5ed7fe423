/*
 * Turns a car's speed, throttle, slip and impacts into sound. Each frame the speed becomes a share
 * of the car's cap, the gearbox turns that share into revs and a gear, and the bridge and then the
 * layered engine are updated. Wind, squeal and scrape are loops that glide towards a level, while
 * knocks and gear shifts are one-shots on a fourth source. Nothing sounds until InitForEngine has
 * set the geared speed, and a pause or the end of the race stops it all.
 */
#include "world/vehicles/sound/vehicle_audio.h"

#include "core/audio/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "world/race_link.h"
#include "world/vehicles/sound/engine_sound_bridge.h"
#include "world/vehicles/sound/layered_sound_base.h"
#include "world/vehicles/vehicle_controller.h"

namespace nm {
namespace {

constexpr float DialShare = 0.4f;  // of the needle's sweep
// Speed beyond the cap counts for this much, so that nitro strains the engine without pinning it to the limiter.
constexpr float OverrevShare = 0.4f;

constexpr float EarshotDistance = 50;  // metres
constexpr float FadeRate = 6;          // of full volume a second
constexpr float WindFrom = 15;         // m/s
constexpr float WindFull = 110;        // m/s
constexpr float SquealFrom = 1.5f;     // m/s of side slip
constexpr float SquealFull = 8;        // m/s of side slip
constexpr float SquealLevel = 0.6f;    // of the car's volume
constexpr float BrakeSquealFrom = 8;   // m/s
constexpr float BrakeSquealFull = 60;  // m/s
// A scrape goes on for this long after each impact.
constexpr float ScrapeTime = 0.12f;     // seconds
constexpr float HeavyImpactSpeed = 30;  // m/s
constexpr float ShiftLevel = 0.5f;      // of the car's volume

}  // namespace

VehicleAudio::VehicleAudio(VehicleController& vehicle, LayeredSoundBase& layeredSound, EngineSoundBridge& soundBridge,
                           const RaceLink& race)
    : vehicle(vehicle),
      layeredSound(layeredSound),
      soundBridge(soundBridge),
      race(race),
      wind(AddSource("sfx_wind")),
      squeal(AddSource("sfx_tyre_squeal")),
      scrape(AddSource("sfx_rail_scrape")),
      knocks(AddSource()) {
    vehicle.onImpact.Connect(*this, &VehicleAudio::OnImpact);
}

// The constructor calls this while the members are still being set up, so it must not read them. A
// loop starts at volume 0 and is not played here; Fade starts it when it is first needed.
AudioSource& VehicleAudio::AddSource(const char* loopName) {
    auto& source = gameObject().AddComponent<AudioSource>();
    source.spatialBlend = 1;
    source.rolloff = AudioRolloff::Linear;
    source.maxDistance = EarshotDistance;
    if (loopName) {
        source.SetClip(SoundManager::FindClip(loopName));
        source.loop = true;
        source.SetVolume(0);
    }
    return source;
}

void VehicleAudio::InitForEngine(float volumeShare) {
    scaleVolume = volumeShare;
    gearedSpeed = vehicle.maxSpeedForward;
    // Scaled in place, so this must run once for each set of revs. With a base of 50 m/s and a cap
    // of 75 m/s, 6000 becomes 9000.
    for (float* rpm : {&engine.idleRpm, &engine.maxRpm, &engine.gearDownRpm, &engine.gearUpRpm}) {
        *rpm *= gearedSpeed / maxspeedbase;
    }
    soundBridge._OnStart(engine.maxRpm, gearbox, volumeShare);
}

float VehicleAudio::simulatedGearRatio() const {
    return gearbox.rpm() * DialShare / engine.maxRpm;
}

float VehicleAudio::volume() const {
    return SoundManager::volume() * scaleVolume;
}

void VehicleAudio::Update() {
    if (gearedSpeed == 0) return;
    if (vehicle.paused || race.isComplete()) return Silence();

    const float share = vehicle.speed() / gearedSpeed;
    const int lastGear = gearbox.gear();
    // Below the cap the plain share is the smaller of the two. Above it the slope drops to 0.4, so
    // a share of 1.5 counts as 1.2.
    gearbox.Advance(engine, std::min(share, 1 + (share - 1) * OverrevShare), vehicle.throttleInput, Time::delta());
    // The gear was read before Advance, so that a change shows here. Shifting down, or up out of
    // gear 0, makes no sound.
    if (gearbox.gear() > lastGear && lastGear > 0) {
        knocks.PlayOneShot(SoundManager::FindClip("sfx_gear_shift"), ShiftLevel * volume());
    }
    UpdateRoadNoise();
    // The bridge writes the revs that the layers are mixed from, so it goes first.
    soundBridge._OnUpdate();
    layeredSound._OnUpdate();
}

void VehicleAudio::Silence() {
    gearbox.Stall();
    for (AudioSource* source : {&wind, &squeal, &scrape, &knocks}) source->Stop();
    layeredSound.StopAllAudioSources();
}

void VehicleAudio::UpdateRoadNoise() {
    const float pace = std::abs(vehicle.speed());
    const float sliding = InverseLerp(SquealFrom, SquealFull, vehicle.sideSlip());
    // The stronger pedal counts, not their sum. Full braking at 34 m/s is halfway up the range,
    // which gives a squeal of 0.5 * 0.6 = 0.3.
    const float braking =
        std::max(vehicle.brakeInput, vehicle.handbrakeInput) * InverseLerp(BrakeSquealFrom, BrakeSquealFull, pace);
    Fade(wind, InverseLerp(WindFrom, WindFull, pace));
    Fade(squeal, vehicle.grounded() ? std::max(sliding, braking) * SquealLevel : 0);
    Fade(scrape, Time::now() < scrapingUntil ? 1 : 0);
}

void VehicleAudio::Fade(AudioSource& loop, float level) const {
    // Unscaled time keeps the glide at the same pace in slow motion. From silence to full volume
    // takes a sixth of a second.
    loop.SetVolume(MoveTowards(loop.volume(), level * volume(), FadeRate * Time::unscaledDelta()));
    if (loop.volume() == 0) {
        loop.Stop();
    } else if (!loop.isPlaying()) {
        loop.Play();
    }
}

void VehicleAudio::OnImpact() {
    // Tested before the time is extended, so that a run of close impacts knocks once. Impacts at
    // 0, 0.1 and 0.2 seconds give one knock and a scrape that lasts until 0.32.
    if (Time::now() >= scrapingUntil) {
        const bool heavy = glm::length(vehicle.localImpactVelocity) > HeavyImpactSpeed;
        knocks.PlayOneShot(SoundManager::FindClip(heavy ? "sfx_impact_heavy" : "sfx_impact_light"), volume());
    }
    scrapingUntil = Time::now() + ScrapeTime;
}

}  // namespace nm
