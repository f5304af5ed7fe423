#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace nm {

class Json;

// The faces of the road signs and billboards of assets/roads/signs.json, on one texture. Each is twice as wide as high.
class SignAtlas {
public:
    static const SignAtlas& shared();

    const TexturePtr& texture() const { return texture_; }
    // Where the faces of the named group lie on the texture. Throws AssetError if there are none.
    std::vector<Rect> FacesOf(const Json& group) const;

private:
    struct Face {
        std::string group;
        std::string title;
        std::string line;
        std::string icon;
        Color top, bottom, ink, accent;
        bool framed;
    };

    SignAtlas();
    static Bitmap Paint(const Face& face);

    std::vector<Face> faces;
    Size size{0};  // of the texture
    TexturePtr texture_;
};

}  // namespace nm
