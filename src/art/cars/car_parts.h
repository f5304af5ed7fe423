#pragma once

#include <string>

#include "art/cars/car_visual.h"

// The parts that fit any car's slots, by the `model` keys of the catalogues. Each Add makes one new child of the slot.
// All throw AssetError for an unknown model.
namespace nm::CarParts {

constexpr int RimSizeCount = 4;
// In a catalogue, stands for whichever rims or tyres a car was built with.
constexpr std::string_view Factory = "factory";

GameObject& AddTyre(GameObject& slot, const std::string& model, int rimSize, CarForm form);
GameObject& AddRim(GameObject& slot, const std::string& model, int rimSize, CarForm form);
GameObject& AddSpoiler(GameObject& slot, const std::string& model);
GameObject& AddPlate(GameObject& slot, const std::string& model);

// The finish is "gloss", "pearl" or "metallic".
Material Paint(Color color, std::string_view finish = "gloss");

}  // namespace nm::CarParts
