#pragma once

#include <string>

#include "engine/render/texture.h"

// Pictures of cars and parts on a clear background, by the `model` keys of the catalogues. Asking costs nothing: each
// is rendered when it is first drawn, and then kept.
namespace nm::Thumbnails {

TexturePtr Car(const std::string& model, Color paint);  // 16:9, from the front quarter
TexturePtr Paint(Color color);                          // square, as are the next two
TexturePtr Rim(const std::string& model);
TexturePtr Tyre(const std::string& model);
TexturePtr Spoiler(const std::string& model);  // 16:9, as is the next
TexturePtr Plate(const std::string& model, Color numberColor);

}  // namespace nm::Thumbnails
