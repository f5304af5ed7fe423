/*
 * Draws a sprite fitted into the element's rectangle and cut to an outline. PictureRect sizes the
 * whole picture, the painter prepares it, and the outline, a sector or a rounded rectangle,
 * decides how much of it is seen. Rehearse goes the same way for the sprites that may come later,
 * but stops at preparing them.
 */
#include "engine/ui/image.h"

#include <utility>

#include "engine/ui/painter.h"

namespace nm {
namespace {

std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
    if (radius <= 0) return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    constexpr int StepsPerCorner = 8;
    // No more than half the shorter side: a radius of 30 on 100 by 40 becomes 20.
    radius = std::min({radius, rect.size().x / 2, rect.size().y / 2});
    std::vector<Vec2> outline;
    float angle = 0;
    // Counterclockwise from the top right, a quarter turn for each corner, both ends included.
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        const Vec2 center = rect.center() + side * (rect.size() * 0.5f - radius);
        for (float step = 0; step <= StepsPerCorner; ++step) {
            const float at = angle + step / StepsPerCorner * Pi / 2;
            outline.push_back(center + radius * Vec2{std::cos(at), std::sin(at)});
        }
        angle += Pi / 2;
    }
    return outline;
}

std::vector<Vec2> SectorOutline(const Rect& rect, float share) {
    const auto onEdge = [&](float turn) {
        const Vec2 direction{std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi)};
        // Dividing by the larger part lands on the edge of a square, which is then stretched to
        // the rectangle. So an eighth of a turn is the corner whatever the proportions.
        return rect.center() + rect.size() * 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> outline{rect.center(), onEdge(0)};
    // Corners passed on the way need points of their own. A share of 0.3 gives the centre, the top
    // middle, the top right corner and the end.
    for (float corner = 0.125f; corner < share; corner += 0.25f) outline.push_back(onEdge(corner));
    outline.push_back(onEdge(share));
    return outline;
}

}  // namespace

Rect Image::PictureRect(const Rect& rect, const Sprite& sprite) const {
    if (fit == ImageFit::Stretch) return rect;
    const float heightForWidth = rect.size().x / sprite.aspect();
    // A sprite of aspect 2 in 100 by 100 has heights 50 and 100 to choose from: Contain takes 100
    // by 50, Cover 200 by 100.
    const auto [shorter, taller] = std::minmax({heightForWidth, rect.size().y});
    const Vec2 half = Vec2{sprite.aspect(), 1} * (fit == ImageFit::Contain ? shorter : taller) * 0.5f;
    return {rect.center() - half, rect.center() + half};
}

void Image::Draw(Painter& painter, const Rect& rect) const {
    if (!sprite_ || fill_ <= 0 || rect.empty()) return;
    const Rect whole = PictureRect(rect, sprite_);
    const Vec2 corner = painter.Snapped(whole.min);
    const Painter::Picture picture = painter.Prepare(sprite_, {corner, corner + whole.size()});

    // A covering picture reaches past the element, so it is cut back to it.
    Rect shown = fit == ImageFit::Cover ? picture.rect.Intersection(painter.Snapped(rect)) : picture.rect;
    if (fill_ < 1 && fillMethod == FillMethod::Radial) {
        return painter.DrawPicture(picture, SectorOutline(shown, fill_), color());
    }
    const UiAxis axis = fillMethod == FillMethod::Vertical ? Vertical : Horizontal;
    // Cut before the outline is made, so the moving end is rounded too. A fill of 0.25 on 200
    // across shows the first 50.
    shown.max[axis] = Lerp(shown.min[axis], shown.max[axis], fill_);
    painter.DrawPicture(picture, RoundedOutline(shown, cornerRadius), color());
}

void Image::Rehearse(Painter& painter, const Rect& rect) const {
    // Turned off for this image's own sprite at most, and put back before the others are prepared,
    // which follow the painter's setting.
    const bool leavesLarge =
        std::exchange(painter.leavesLargeDrawings, painter.leavesLargeDrawings && !paintedAheadWhenLarge);
    Draw(painter, rect);
    painter.leavesLargeDrawings = leavesLarge;
    if (rect.empty()) return;
    for (const Sprite& other : mayShow) {
        const Rect whole = PictureRect(rect, other);
        const Vec2 corner = painter.Snapped(whole.min);
        painter.Prepare(other, {corner, corner + whole.size()});
    }
}

void Image::CopyTo(GameObject& copy) const {
    Image& twin = AddTwin<Image>(copy);
    twin.fit = fit;
    twin.fillMethod = fillMethod;
    twin.cornerRadius = cornerRadius;
    twin.sprite_ = sprite_;
    twin.mayShow = mayShow;
    twin.paintedAheadWhenLarge = paintedAheadWhenLarge;
    twin.fill_ = fill_;
}

}  // namespace nm
