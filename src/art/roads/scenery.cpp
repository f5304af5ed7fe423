/*
 * Builds what surrounds a race and, as a separate step, loads art ahead of time. BuildScenery
 * loads the folder's RoadStyle once, and that style decides what hangs on the one object it
 * returns: light and skyline are there for every style, while lamp glow, spray, precipitation and
 * flare depend on its values. PreloadRaceArt builds throwaway samples to reach the textures on
 * their parts, then loads the shared pictures directly.
 */
#include "art/roads/scenery.h"

#include "art/effects/effect_textures.h"
#include "art/props/pickups.h"
#include "art/props/race_markers.h"
#include "art/roads/lamp_glows.h"
#include "art/roads/road_style.h"
#include "art/roads/sign_atlas.h"
#include "art/roads/skyline.h"
#include "art/roads/weather.h"

namespace nm {
namespace {

const Precipitation::Looks Rain{1300, {-1.5f, -22, 0}, 0, 0.016f, 0.036f, Color::Hex(0xD8E6F5, 0.55f)};
const Precipitation::Looks Snow{1100, {0.8f, -2.4f, 0}, 0.3f, 0.06f, 0.009f, Colors::White};
constexpr Color SprayColor = Color::Hex(0xB4C2D2, 0.3f);

}  // namespace

GameObject& BuildScenery(GameObject& parent, const std::string& folder) {
    const std::optional<RoadStyle> style = RoadStyle::Load(folder);
    // Thrown before the child is created, so a failed load leaves `parent` as it was.
    if (!style) throw AssetError{"assets/roads: no map and theme for " + folder};

    GameObject& scenery = parent.CreateChild("Scenery");
    scenery.AddComponent<Environment>(style->atmosphere);
    BuildSkyline(scenery, *style);
    const bool raining = style->weather == Weather::Rain;
    // A lampPower of 0.2 gives 0.7, and from 0.5 upwards the result stays at 1.
    if (style->lampsOn()) scenery.AddComponent<LampGlows>(std::min(0.5f + style->lampPower, 1.f), raining);
    if (raining) scenery.AddComponent<Spray>(SprayColor);
    // Whatever is neither Dry nor Rain falls as snow, so a new kind of weather needs a case here.
    if (style->weather != Weather::Dry) scenery.AddComponent<Precipitation>(raining ? Rain : Snow);
    if (style->flare > 0) {
        const Sky& sky = style->atmosphere.sky;
        // The flare turns its own transform towards the sun. On `scenery` itself it would turn the
        // skyline with it.
        scenery.CreateChild("Sun").AddComponent<SunFlare>(sky.discDirection, (*style)["flare"], style->flare);
    }
    return scenery;
}

void PreloadRaceArt(bool huntsWord) {
    // Their builders keep the meshes and textures.
    GameObject& samples = GameObject::Create("Samples");
    samples.SetActive(false);
    BuildFinishGantry(samples);
    BuildCheckpoint(samples);
    if (huntsWord) BuildLetter(samples);
    for (int kind = 0; kind < PickupKindCount; ++kind) BuildPickup(samples, static_cast<PickupKind>(kind));
    for (const MeshRenderer* part : samples.GetComponentsInChildren<MeshRenderer>())
        Texture::Preload(part->material.texture);
    samples.Destroy();

    for (char letter = 'A'; huntsWord && letter <= 'Z'; ++letter) Texture::Preload(LetterTexture(letter));
    for (const TexturePtr& texture : {SignAtlas::shared().texture(), EffectTextures::star(), EffectTextures::ring(),
                                      EffectTextures::puff(), EffectTextures::paper()}) {
        Texture::Preload(texture);
    }
}

}  // namespace nm
