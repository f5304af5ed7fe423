#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"

namespace nm {

// The lettering of a number plate. It lies just in front of a plate at the same place, facing -Z.
class PlateNumber : public Component {
public:
    static constexpr Vec2 PlateSize{0.46f, 0.17f};

    PlateNumber();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    Color color() const { return lettering.color(); }
    void SetColor(Color color) { lettering.SetColor(color); }

private:
    MeshRenderer& lettering;
    std::string text_;
};

}  // namespace nm
