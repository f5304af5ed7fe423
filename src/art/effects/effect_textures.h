#pragma once

#include "engine/render/texture.h"

// White pictures for particles to tint.
namespace nm::EffectTextures {

TexturePtr star();
TexturePtr ring();
// A billow with a ragged edge, for smoke, spray and fire.
TexturePtr puff();
TexturePtr paper();
// Rays around a bright middle.
TexturePtr halo();

}  // namespace nm::EffectTextures
