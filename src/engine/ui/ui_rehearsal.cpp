#include "engine/ui/ui_rehearsal.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace nm {
namespace {

constexpr auto Budget = std::chrono::milliseconds{4};
// A popup grows from nothing, and is painted at half its raster on the way, and at its full raster off the pixel
// grid, where a pill's ends round to another size.
constexpr std::array WayIn{0.5f, 0.9f};

bool finishing = false;

std::function<bool()>& Hold() {
    static std::function<bool()> holds;
    return holds;
}

bool startsAfresh = false;

std::vector<UiRehearsal::Root>& Queued() {
    static std::vector<UiRehearsal::Root> roots;
    return roots;
}

std::vector<Ref<RectTransform>>& ToLetGo() {
    static std::vector<Ref<RectTransform>> roots;
    return roots;
}

// What was queued to stand by, as an ad or a toast does, rather than by a screen about to show: queued again when the
// atlas starts afresh.
std::vector<UiRehearsal::Root>& Known() {
    static std::vector<UiRehearsal::Root> roots;
    return roots;
}

bool IsIn(const std::vector<UiRehearsal::Root>& roots, const UiRehearsal::Root& root) {
    return std::ranges::any_of(roots, [&root](const UiRehearsal::Root& other) {
        return other.element == root.element && other.growsIn == root.growsIn && other.shrinksFrom == root.shrinksFrom;
    });
}

void QueueKnown() {
    std::erase_if(Known(), [](const UiRehearsal::Root& root) { return !root.element; });
    for (const UiRehearsal::Root& root : Known()) {
        if (!IsIn(Queued(), root)) Queued().push_back(root);
    }
}

const Canvas* CanvasAbove(const RectTransform& element) {
    for (const RectTransform* at = &element; at; at = at->parent()) {
        if (const Canvas* canvas = at->gameObject().GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace

void UiRehearsal::Queue(const RectTransform& root, bool growsIn, float shrinksFrom, LargeDrawings large) {
    const Root queued{const_cast<RectTransform&>(root), growsIn, shrinksFrom, large};
    Queued().push_back(queued);
    const bool standsBy = !growsIn && shrinksFrom == 1 && large == LargeDrawings::Leave;
    if (standsBy && !IsIn(Known(), queued)) Known().push_back(queued);
}

void UiRehearsal::StartAfresh() {
    startsAfresh = true;
}

void UiRehearsal::LetGoOfLargeDrawings(const RectTransform& root) {
    std::erase_if(Queued(), [&root](const Root& queued) { return queued.element.get() == &root; });
    ToLetGo().emplace_back(const_cast<RectTransform&>(root));
}

void UiRehearsal::FinishThisFrame() {
    finishing = true;
}

void UiRehearsal::HoldWhile(std::function<bool()> holds) {
    Hold() = std::move(holds);
}

void UiRehearsal::Advance(Atlas& atlas) {
    if (std::exchange(startsAfresh, false)) {
        atlas.Clear();
        parts.clear();
        next = 0;
        QueueKnown();
    }
    std::erase_if(ToLetGo(), [&atlas](const Ref<RectTransform>& root) { return !root || LetGoUnder(atlas, *root); });
    if (Hold() && Hold()()) return;
    const int before = Atlas::activity().writes;
    PaintForBudget(atlas);
    Atlas::CountPaintedAhead(Atlas::activity().writes - before);
}

// Through the steps that painted them ahead, so that it meets the same drawings at the same sizes.
bool UiRehearsal::LetGoUnder(Atlas& atlas, const RectTransform& root) {
    const Canvas* canvas = CanvasAbove(root);
    if (!canvas) return true;
    UiDrawList scratch;
    Painter painter{atlas, scratch};
    painter.letsGoOfLargeDrawings = true;
    for (const ShownElement& shown : canvas->FlattenAtRest(root)) {
        Paint(painter, {shown.element, const_cast<Graphic*>(shown.graphic), shown, canvas->toScreen(), false, 1,
                        LargeDrawings::Only});
    }
    return !painter.keptLargeDrawing;
}

void UiRehearsal::PaintForBudget(Atlas& atlas) {
    const auto start = std::chrono::steady_clock::now();
    UiDrawList scratch;
    Painter painter{atlas, scratch};
    painter.paintsAhead = true;
    while (finishing || std::chrono::steady_clock::now() - start < Budget) {
        if (next == parts.size() && !LayOutNext()) {
            finishing = false;
            return;
        }
        // What would not fit would only be painted again once the full atlas is emptied.
        if (atlas.full()) {
            Queued().clear();
            parts.clear();
            next = 0;
            finishing = false;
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
    std::vector<Root>& queued = Queued();
    while (!queued.empty() && parts.empty()) {
        const Root root = queued.front();
        queued.erase(queued.begin());
        const Canvas* canvas = root.element ? CanvasAbove(*root.element) : nullptr;
        if (!canvas) continue;
        for (const ShownElement& shown : canvas->FlattenAtRest(*root.element)) {
            parts.push_back({shown.element, const_cast<Graphic*>(shown.graphic), shown, canvas->toScreen(),
                             root.growsIn, root.shrinksFrom, root.large});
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
    // Only a picture may be a large drawing.
    if (part.large == LargeDrawings::Only && !dynamic_cast<const Image*>(shown.graphic)) return;
    painter.leavesLargeDrawings = part.large == LargeDrawings::Leave;
    painter.paintsLargeDrawingsOnly = part.large == LargeDrawings::Only;
    std::vector<float> scales{1};
    if (part.shrinksFrom > 1) scales.push_back(part.shrinksFrom);
    if (part.growsIn) scales.insert(scales.end(), WayIn.begin(), WayIn.end());
    for (const float scale : scales) {
        shown.toCanvas = part.shown.toCanvas * Affine::Scaling(scale);
        painter.Begin(shown, part.canvasToScreen);
        shown.graphic->Rehearse(painter, shown.rect());
    }
    // Laid out again elsewhere, its edges may round to the pixel grid the other way.
    if (!part.growsIn) return;
    const float halfPixel = 0.5f / part.canvasToScreen.x.x;
    shown.toCanvas = Affine::Translation(Vec2{halfPixel}) * part.shown.toCanvas;
    painter.Begin(shown, part.canvasToScreen);
    shown.graphic->Rehearse(painter, shown.rect());
}

}  // namespace nm
