#include "engine/ui/painter.h"
#include "engine/ui/panel.h"
#include "support/engine_test.h"

namespace nm {
namespace {

class PainterTest : public EngineTest {
protected:
    // The triangles of one outline, drawn at a pixel a unit.
    UiDrawList Outline(const RoundedShape& shape) {
        UiDrawList list;
        Painter painter{atlas, list};
        const ShownElement shown{.graphic = &panel, .size = Vec2{2000}, .clip = {Vec2{-1000}, Vec2{1000}}};
        painter.Begin(shown, Affine{});
        painter.DrawRounded(shape, {Colors::White, Colors::White});
        return list;
    }

    Atlas atlas{1024};
    const Panel& panel = Spawn<Panel>();
};

float Cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

bool Covers(const UiDrawList& list, Vec2 point) {
    for (size_t i = 0; i < list.indices.size(); i += 3) {
        const Vec2 a = list.vertices[list.indices[i]].position, b = list.vertices[list.indices[i + 1]].position,
                   c = list.vertices[list.indices[i + 2]].position;
        const float ab = Cross(a, b, point), bc = Cross(b, c, point), ca = Cross(c, a, point);
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
    }
    return false;
}

float AreaOf(const UiDrawList& list) {
    float area = 0;
    for (size_t i = 0; i < list.indices.size(); i += 3) {
        area += std::abs(Cross(list.vertices[list.indices[i]].position, list.vertices[list.indices[i + 1]].position,
                               list.vertices[list.indices[i + 2]].position)) /
                2;
    }
    return area;
}

// How far a point lies outside a rounded rectangle about the origin; negative inside.
float OutsideOf(Vec2 point, Vec2 half, float radius) {
    const Vec2 past = glm::abs(point) - (half - radius);
    return glm::length(glm::max(past, 0.f)) + std::min(std::max(past.x, past.y), 0.f) - radius;
}

// Inside an outline its corner picture is clear, and a frame that drew it there would blend nothing over every pixel
// of it. Every point of the band itself is still drawn.
TEST_F(PainterTest, AnOutlineDrawsItsBandAndLeavesOutTheClearInside) {
    const struct {
        const char* name;
        Vec2 size;
        float radius, thickness, slant, blur;
        float mostDrawn;  // of the rectangle's area
    } cases[]{
        {"a disc", {240, 240}, PanelStyle::Round, 3, 0, 0, 0.35f},
        {"a leaning pill", {360, 84}, PanelStyle::Round, 2, 12, 0, 0.4f},
        {"a blurred box", {300, 160}, 40, 4, 0, 2, 0.3f},
        {"a box with small corners", {300, 160}, 12, 2, 0, 0, 0.3f},
    };
    for (const auto& [name, size, radius, thickness, slant, blur, mostDrawn] : cases) {
        const Vec2 half = size / 2.f;
        const UiDrawList list =
            Outline({.rect = {-half, half}, .radius = radius, .slant = slant, .thickness = thickness, .blur = blur});
        EXPECT_LT(AreaOf(list), mostDrawn * size.x * size.y) << name;
        EXPECT_FALSE(Covers(list, Vec2{0})) << name;
        const float rounding = std::min({radius, half.x, half.y});
        const float lean = std::tan(slant * DegToRad);
        int missed = 0;
        for (float y = -half.y - blur; y <= half.y + blur; y += 0.5f) {
            for (float x = -half.x - blur; x <= half.x + blur; x += 0.5f) {
                const float outside = OutsideOf({x, y}, half, rounding);
                if (outside > blur || outside < -thickness - blur) continue;
                missed += !Covers(list, {x + y * lean, y});
            }
        }
        EXPECT_EQ(missed, 0) << name;
    }
}

}  // namespace
}  // namespace nm
