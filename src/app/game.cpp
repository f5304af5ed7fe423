/*
 * Gives the engine its settings, registers sounds and scenes, and checks a window size given as
 * text.
 */
#include "app/game.h"

#include <stdexcept>

#include "app/base_scene.h"
#include "app/first_scene.h"
#include "app/garage_scene.h"
#include "app/race_scenes.h"
#include "art/sounds/sound_bank.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"

namespace nm {

EngineSettings GameSettings() {
    return {.title = "Near Miss", .identifier = "com.nearmiss.game", .version = "1.0.0"};
}

// Scenes are loaded by name, so the first load comes after all the registrations.
void StartGame() {
    RegisterSounds();
    Scenes::Register(FirstSceneName, BuildFirstScene);
    Scenes::Register(BaseSceneName, BuildBaseScene);
    Scenes::Register(GarageSceneName, BuildGarageScene);
    RegisterRaceScenes();
    Scenes::Load(FirstSceneName, LoadSceneMode::Single);
}

Size ParseSize(const std::string& text) {
    constexpr int Smallest = 240, Largest = 8192;
    const auto sides = Split(text, 'x');
    const Size size =
        sides.size() == 2 ? Size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)} : Size{0};
    // Malformed text has become zeros by now, so one comparison rejects both faults: "1280x100"
    // clamps to 1280x240, which differs, and throws.
    if (size != glm::clamp(size, Smallest, Largest)) {
        throw std::invalid_argument{"--size: expected WIDTHxHEIGHT, each 240 to 8192, not " + text};
    }
    return size;
}

}  // namespace nm
