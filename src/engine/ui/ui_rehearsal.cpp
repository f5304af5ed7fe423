#include "engine/ui/ui_rehearsal.h"

#include <chrono>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace nm {
namespace {

constexpr auto Budget = std::chrono::milliseconds{4};
// A popup grows from nothing, and is painted at half its raster on the way.
constexpr float WayIn = 0.5f;

std::vector<Ref<RectTransform>>& Queued() {
    static std::vector<Ref<RectTransform>> roots;
    return roots;
}

const Canvas* CanvasAbove(const RectTransform& element) {
    for (const RectTransform* at = &element; at; at = at->parent()) {
        if (const Canvas* canvas = at->gameObject().GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace

void UiRehearsal::Queue(const RectTransform& root) {
    Queued().emplace_back(const_cast<RectTransform&>(root));
}

void UiRehearsal::Advance(Atlas& atlas) {
    const auto start = std::chrono::steady_clock::now();
    UiDrawList scratch;
    Painter painter{atlas, scratch};
    painter.leavesLargeDrawings = true;
    while (std::chrono::steady_clock::now() - start < Budget) {
        if (next == parts.size() && !LayOutNext()) return;
        // What would not fit would only be painted again once the full atlas is emptied.
        if (atlas.full()) {
            Queued().clear();
            parts.clear();
            next = 0;
            return;
        }
        if (next < parts.size()) Paint(painter, parts[next]);
        ++next;
        scratch = {};
    }
}

bool UiRehearsal::LayOutNext() {
    parts.clear();
    next = 0;
    std::vector<Ref<RectTransform>>& queued = Queued();
    while (!queued.empty() && parts.empty()) {
        const Ref<RectTransform> root = queued.front();
        queued.erase(queued.begin());
        const Canvas* canvas = root ? CanvasAbove(*root) : nullptr;
        if (!canvas) continue;
        for (const ShownElement& shown : canvas->FlattenAtRest(*root)) {
            parts.push_back({shown.element, const_cast<Graphic*>(shown.graphic), shown, canvas->toScreen()});
        }
    }
    return !parts.empty();
}

// The element may have changed, or gone, since it was laid out.
void UiRehearsal::Paint(Painter& painter, const Part& part) {
    ShownElement shown = part.shown;
    shown.element = part.element.get();
    shown.graphic = part.graphic.get();
    if (!shown.element || !shown.graphic) return;
    for (const float scale : {1.f, WayIn}) {
        shown.toCanvas = part.shown.toCanvas * Affine::Scaling(scale);
        painter.Begin(shown, part.canvasToScreen);
        shown.graphic->Rehearse(painter, shown.rect());
    }
}

}  // namespace nm
