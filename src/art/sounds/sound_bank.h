#pragma once

namespace nm {

// Reads the recipes in assets/sounds/ and registers a Resources<AudioClip> for each: "Sounds/<effect>", "Music/<tune>"
// and "Engines/<voice>/<band>". They are synthesised later, if anybody listens. Throws AssetError.
void RegisterSounds();

}  // namespace nm
