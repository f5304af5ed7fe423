#pragma once

#include "engine/render/texture.h"

namespace nm::BuiltinTextures {

// White, fading from the middle to nothing: glows, smoke, blob shadows.
TexturePtr softDot();
// Tiles. Red is the density of the cloud layer, green how lit it is.
TexturePtr clouds();

}  // namespace nm::BuiltinTextures
