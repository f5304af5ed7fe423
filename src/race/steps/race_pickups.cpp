/*
 * Turns what the car touches into gold, diamonds, gift prizes or timed boosters, and runs the
 * nitro burn. Each booster starts in Activate, which opens its countdown on the HUD; nitro also
 * goes through Ignite, which lights the flames shared by pickups, button presses and Special mode.
 * Step drives both in a fixed order, the burn first and the countdowns after it, because outside
 * Special the nitro countdown copies its time from the burn.
 */
#include "race/steps/race_pickups.h"

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/data/saturating.h"
#include "engine/base/time.h"
#include "race/camera/camera_controller.h"
#include "race/game_race_controller.h"
#include "race/hud/ui_ingame_controller.h"
#include "world/vehicles/input_manager.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

struct BoosterKind {
    UPGRADE_TYPE upgrade;
    SoundFX::Effect sound;
    SpecialFeaturesType feature;  // of the cars that start with it
};

// In the order of BoosterTypes.
constexpr BoosterKind BoosterKinds[]{
    {UPGRADE_TYPE::NITRO, SoundFX::collectNitroSnd, SpecialFeaturesType::NitroAuto},
    {UPGRADE_TYPE::SHIELD, SoundFX::collectShieldSnd, SpecialFeaturesType::Shield},
    {UPGRADE_TYPE::MAGNET, SoundFX::collectMagnetSnd, SpecialFeaturesType::Magnet},
    {UPGRADE_TYPE::X2COIN, SoundFX::collectX2rewardSnd, SpecialFeaturesType::None},
};

// In the order of NitroBurn::Phase.
constexpr SoundFX::Effect NitroSounds[]{SoundFX::startNitroSnd, SoundFX::loopNitroSnd, SoundFX::endNitroSnd};

// Seconds.
constexpr float SpecialBurn = 1000;
constexpr float BeginnerBurn = 5;

// The wait for more free nitro begins when the full gift is first drawn on.
constexpr int FullFreeNitro = 2;

}  // namespace

void RacePickups::GrantCarCharges() {
    nitroCarSpecial = SaturatedInt(race.data.CurrentCar().FeatureValue(SpecialFeaturesType::NitroClick, 0));
}

void RacePickups::CheckCarSpecialFeature() {
    const CarModel& car = race.data.CurrentCar();
    // Needed because the X2COIN row also has None as its feature: without this return, a car with
    // no feature would match that row and start the booster.
    if (car.specialFeaturesType == SpecialFeaturesType::None) return;
    for (const ItemType type : BoosterTypes) {
        if (BoosterKinds[BoosterIndex(type)].feature == car.specialFeaturesType) {
            // The feature's value is its duration in seconds; zero or less falls back to the
            // upgrade's time in Activate.
            Activate(type, car.valueSpecialFeatures);
        }
    }
}

void RacePickups::OnTriggerItem(ItemType type, int value, const Vec3& position) {
    if (!race.isRace()) return;
    race.player->vehicleCustomEffect.OnTriggerItem(type, position);
    UIIngameController& hud = race.hud;
    switch (type) {
        case ItemType::GOLD:
            SoundFX::collectGoldSnd();
            // The feature's value is a factor, made whole before it multiplies: a pickup worth 5
            // with a factor of 2 adds 10.
            gold += value * SaturatedInt(race.data.CurrentCar().FeatureValue(SpecialFeaturesType::X2GoldPick, 1));
            hud.SetStartPointParticle(position);
            return hud.UpdateGoldValue(gold);
        case ItemType::DIAMOND:
            SoundFX::collectDiamondSnd();
            diamonds += value;
            hud.SetStartPointParticle(position);
            return hud.UpdateDiamondValue(diamonds);
        case ItemType::GIFTBOX:
            SoundFX::collectGiftBoxSnd();
            // The prize comes through a callback, by which time the race may have stopped running,
            // so it goes through AwardWhenRacing and not straight to Activate.
            return hud.OpenEndlessGiftBox([this](ItemType prize) { StartSequence(AwardWhenRacing(prize)); });
        default: return Activate(type);
    }
}

void RacePickups::Activate(ItemType booster, float seconds) {
    const BoosterKind& kind = BoosterKinds[BoosterIndex(booster)];
    if (seconds <= 0) seconds = race.data.GetValueItemBoost(kind.upgrade);
    kind.sound();
    // The booster is activated while the arguments are worked out, so the HUD gets the result and
    // ShowEffect below already sees it as active.
    race.hud.OnCountDownItem(booster, boosters.Activate(booster, seconds));
    ShowEffect(booster);
    if (booster == ItemType::NITRO) Ignite(seconds);
}

// A prize drawn after a crash is for the car that drives on, not for the one that stands wrecked.
Sequence RacePickups::AwardWhenRacing(ItemType prize) {
    while (!race.isRace()) co_await NextFrame();
    Activate(prize);
}

// Reads the booster's present state, so the same call switches an effect on at the start and off
// at the end. Change the state first, then call this.
void RacePickups::ShowEffect(ItemType booster) const {
    const VehicleCustomEffect& effects = race.player->vehicleCustomEffect;
    if (booster == ItemType::SHIELD) effects.EnableShieldVFX(isActive(booster));
    if (booster == ItemType::MAGNET) effects.EnableMagnetVFX(isActive(booster));
}

void RacePickups::Step() {
    BoostFunction();
    for (const ItemType booster : BoosterTypes) {
        if (isActive(booster)) CountDown(booster);
    }
}

void RacePickups::CountDown(ItemType booster) {
    // A nitro pickup lasts as long as its flames, which a press can start over. Special burns all race long.
    if (booster == ItemType::NITRO && race.currentMode != ModeOption::Special) {
        boosters.Follow(booster, burn.timeLeft(), burn.duration());
    } else {
        boosters.Advance(booster, Time::fixedDelta());
    }
    if (const auto slot = boosters[booster].slot) race.hud.UpdateCountDownItemProcess(boosters[booster].share(), *slot);
    // Step skips inactive boosters, so this is reached only in the step in which the booster runs
    // out.
    if (!isActive(booster)) ShowEffect(booster);
}

int RacePickups::nitroCharges() const {
    // The leading double makes the sum in floating point, where two large counts cannot overflow
    // before SaturatedInt brings the result back to an int.
    return SaturatedInt(double{1} * race.data.nitroCollection() + nitroCarSpecial);
}

// With 2 car charges and 5 in stock, three calls leave 0 and 4. With both empty it does nothing.
void RacePickups::SpendNitroCharge() {
    if (nitroCarSpecial > 0) {
        --nitroCarSpecial;
    } else if (race.data.nitroCollection() > 0) {
        race.data.AddNitro(-1);
    }
}

void RacePickups::BoostFunction() {
    if (race.currentMode == ModeOption::Special) {
        Ignite(SpecialBurn);
    } else if (InputManager::MobileInput.boostButton && nitroCharges() > 0 && burn.takesAnotherCharge()) {
        UseCharge();
    }
    if (!burn.isBoosting()) return;

    // Comes before the isSpent test, so that a phase reported in the last step of the burn is
    // still heard.
    if (const auto phase = burn.Advance(Time::fixedDelta())) NitroSounds[static_cast<size_t>(*phase)]();
    if (burn.isSpent()) return StopNitro();
    race.player->vehicleNitro.useEffect = burn.showsFlames();
    race.hud.UpdateNitroProcess(burn.share());
}

void RacePickups::UseCharge() {
    PlayerModel& player = race.data.player;
    if (player.nitroClaimFree > 0 && nitroCarSpecial <= 0) {
        // The old value is compared, then lowered: going from 2 to 1 stamps the time, going from 1
        // to 0 does not, so the second free nitro leaves the running wait alone.
        if (player.nitroClaimFree-- == FullFreeNitro) player.lastClaimNitroFree = Time::utcNow();
    }
    race.hud.UpdateNitro(-1, false);
    race.scoring.ReportQuest(DAILYQUEST_TYPE::NITRO, 1);
    burn.isBoosting() ? burn.StartOver() : StartNitro();
}

void RacePickups::StartNitro() {
    Ignite(race.data.GetValueItemBoost(UPGRADE_TYPE::NITRO));
}

void RacePickups::Ignite(float seconds) {
    const bool isBeginner = race.currentMode == ModeOption::Mission && race.data.player.playerLevel == 1;
    // Read before burn.Ignite changes the burn. Special mode ignites in each step, and without
    // this the car and camera effects would be started again each time.
    const bool wasBurning = burn.isBoosting();
    burn.Ignite(isBeginner ? BeginnerBurn : seconds);
    if (wasBurning) return;
    race.player->vehicleNitro.SetBoostSuccess(true);
    race.cameraController.StartNitroEffect();
}

void RacePickups::StopNitro() {
    if (!burn.isBoosting()) return;
    burn.Stop();
    race.player->vehicleNitro.SetBoostSuccess(false);
    race.player->vehicleNitro.useEffect = false;
    race.cameraController.StopNitroEffect();
    race.hud.UpdateNitro(0, true);
}

}  // namespace nm
