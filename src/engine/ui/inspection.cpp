/*
 * Judges a canvas by its flattened list of elements, in which later ones are drawn over earlier
 * ones. Most checks take a span whose front is the element in question and whose rest is all that
 * may hide or block it, so the loops shorten the span from the front by one at each step. The
 * areas in play come from such a walk too, and CheckNotices compares the notices with them.
 * WhyUntappable works differently: it puts a single point to the hit test.
 */
#include "engine/ui/inspection.h"

#include <ranges>
#include <span>

#include <fmt/core.h>

#include "engine/platform/screen.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace nm::UiInspection {
namespace {

using Elements = std::span<const ShownElement>;

constexpr float FaintestAlpha = 0.05f;
constexpr float OpaqueAlpha = 0.98f;
// Canvas units by which things may stick out or overlap.
constexpr float Tolerance = 3;

bool Within(const Rect& inner, const Rect& outer) {
    const Rect allowed{outer.min - Tolerance, outer.max + Tolerance};
    return allowed.Contains(inner.min) && allowed.Contains(inner.max);
}

// Anything that lets the background through disqualifies a panel: additive colour, a partial fill,
// or the fainter end of its gradient. The alphas multiply, so an element at 0.99 with a panel at
// 0.98 comes to 0.97 and hides nothing.
bool IsOpaque(const ShownElement& shown) {
    const auto* panel = dynamic_cast<const Panel*>(shown.graphic);
    if (!panel || panel->additive || panel->fill() < 1) return false;
    return shown.alpha * panel->alpha() * std::min(panel->style.top.a, panel->style.bottom.a) >= OpaqueAlpha;
}

// Where its letters are on the canvas, as far as they are not clipped.
Rect InkArea(const Text& text, const ShownElement& shown) {
    return shown.toCanvas.BoundsOf(text.InkIn(shown.size)).Intersection(shown.clip);
}

// The text of the first element, if it can be seen through the rest.
const Text* ReadableText(Elements elements) {
    const ShownElement& shown = elements.front();
    const auto* text = dynamic_cast<const Text*>(shown.graphic);
    if (!text || text->text().empty() || shown.alpha * text->alpha() < FaintestAlpha) return nullptr;
    const Rect ink = InkArea(*text, shown);
    // Only the middle of the ink is tested. A panel over the middle hides the whole text, while
    // one that covers just an end leaves it readable.
    const auto hides = [&](const ShownElement& above) { return IsOpaque(above) && Covers(above, ink.center()); };
    return ink.empty() || std::ranges::any_of(elements.subspan(1), hides) ? nullptr : text;
}

// Starts at the parent, since an element's own clipsChildren does not cut the element itself. What
// a list cuts off can be scrolled into view, so callers do not count it as a fault.
bool IsClippedByAncestor(const RectTransform& element) {
    const RectTransform* parent = element.parent();
    return parent && (parent->clipsChildren || IsClippedByAncestor(*parent));
}

// A text that takes its own width has the panel that it lies on for a box.
bool Overflows(const Text& text, const ShownElement& shown) {
    const Rect ink = text.InkIn(shown.size);
    // Compared in the element's own units, before any turning or scaling on the canvas.
    if (!Within(ink, shown.rect())) return true;
    const Rect onCanvas = shown.toCanvas.BoundsOf(ink);
    if (!IsClippedByAncestor(*shown.element) && !Within(onCanvas, shown.clip)) return true;
    const Panel* panel = text.gameObject().GetComponentInParent<Panel>();
    // The panel's box is compared in canvas units, so a text that is turned or scaled along x is
    // left out of this last check.
    if (!panel || shown.toCanvas.x != Vec2{1, 0}) return false;
    const Rect box = panel->rectTransform().canvasBounds();
    // A text whose middle is outside the panel does not lie on it, and so cannot overflow it.
    return box.Contains(onCanvas.center()) && !Within(onCanvas, box);
}

// Lists, and sheets that catch every press, are what controls lie on.
bool IsControl(const ShownElement& shown, Vec2 canvasSize) {
    // More than a quarter of the canvas makes a sheet. On a canvas of 1000 by 800 the bound is
    // 200,000: an element of 500 by 400 can still be a control, one of 500 by 401 cannot.
    const bool sheet = shown.size.x * shown.size.y > canvasSize.x * canvasSize.y / 4;
    const RectTransform& element = *shown.element;
    return shown.takesPointer && !sheet && element.GetComponent<PointerTarget>() && !element.GetComponent<ScrollView>();
}

// A drawing that shows something, such as a prize or a day's gift; not a glow, nor a picture that fills the screen.
bool IsPicture(const ShownElement& shown, Vec2 canvasSize) {
    const auto* image = dynamic_cast<const Image*>(shown.graphic);
    if (!image || !image->sprite() || image->additive || image->decorative) return false;
    if (shown.alpha * image->alpha() < FaintestAlpha) return false;
    return shown.size.x * shown.size.y <= canvasSize.x * canvasSize.y / 4;
}

// Checks the first element against the rest, which are drawn after it.
void CheckControl(Elements elements, Vec2 canvasSize, std::vector<std::string>& faults) {
    const ShownElement& control = elements.front();
    const GameObject& object = control.element->gameObject();
    if (!IsClippedByAncestor(*control.element) && !Within(control.bounds(), control.clip)) {
        faults.push_back(PathOf(object) + " is off screen");
    }
    const Rect seen = control.bounds().Intersection(control.clip);
    for (const ShownElement& above : elements.subspan(1)) {
        // Parts of the control itself, such as a label inside a button, do not count as being on
        // top of it.
        if (!above.element->blocksPointer || !above.takesPointer || above.element->gameObject().IsWithin(object))
            continue;
        const Rect overlap = seen.Intersection(above.bounds()).Intersection(above.clip);
        // Both sides must exceed the tolerance, so neighbours that share a strip 2 wide and 80
        // high pass.
        if (overlap.size().x <= Tolerance || overlap.size().y <= Tolerance) continue;
        if (IsControl(above, canvasSize)) {
            faults.push_back(PathOf(above.element->gameObject()) + " is on top of " + PathOf(object));
        } else if (Within(seen, overlap)) {
            // Ends the whole check, because whatever comes later lies over the backdrop as well
            // and is no fault of this control. Faults found below the backdrop stay in the list.
            return;  // a popup's backdrop has put it out of play
        }
    }
}

// Includes the element itself and climbs to the root, so that each part of a notice counts as the
// notice.
bool IsInNotice(const RectTransform& element) {
    for (const RectTransform* at = &element; at; at = at->parent()) {
        if (at->isNotice) return true;
    }
    return false;
}

// Whether a sheet drawn after the first element, such as a popup's backdrop, catches every press on that area of it.
bool IsOutOfPlay(Elements elements, const Rect& area, Vec2 canvasSize) {
    const GameObject& object = elements.front().element->gameObject();
    // One sheet must cover the area by itself, give or take the tolerance; two that cover half
    // each do not add up. A control on top is not a sheet and leaves the area in play.
    return std::ranges::any_of(elements.subspan(1), [&](const ShownElement& above) {
        return above.element->blocksPointer && above.takesPointer && !above.element->gameObject().IsWithin(object) &&
               !IsControl(above, canvasSize) && Within(area, above.bounds().Intersection(above.clip));
    });
}

void CheckNotices(const Canvas& canvas, Elements all, std::vector<std::string>& faults) {
    const auto isNotice = [](const ShownElement& shown) {
        return shown.element->isNotice && shown.alpha >= FaintestAlpha;
    };
    // InPlayOn flattens the canvas anew and walks it, so this is skipped while no notice can be
    // seen.
    if (std::ranges::none_of(all, isNotice)) return;
    const std::vector<InPlay> inPlay = InPlayOn(canvas);
    for (const ShownElement& notice : all | std::views::filter(isNotice)) {
        const Rect area = notice.bounds().Intersection(notice.clip);
        for (const auto& [element, covered] : inPlay) {
            const Rect overlap = area.Intersection(covered);
            if (overlap.size().x <= Tolerance || overlap.size().y <= Tolerance) continue;
            faults.push_back(PathOf(notice.element->gameObject()) + " covers " + PathOf(element->gameObject()));
        }
    }
}

// With `inPlayOnly`, the controls too, but nothing that a backdrop has put out of play.
std::vector<InPlay> Gather(const Canvas& canvas, bool inPlayOnly) {
    std::vector<ShownElement> all = canvas.Flatten();
    // Must come before the walk: a notice left in the list could hide the very text that it
    // covers, or put it out of play, and CheckNotices would then miss the fault.
    std::erase_if(all, [](const ShownElement& shown) { return IsInNotice(*shown.element); });
    std::vector<InPlay> found;
    for (Elements rest = all; !rest.empty(); rest = rest.subspan(1)) {
        const ShownElement& shown = rest.front();
        std::optional<Rect> area;
        // Text is tried first, so that a readable one takes only the area of its letters and not
        // its whole element.
        if (const Text* text = ReadableText(rest)) {
            area = InkArea(*text, shown);
        } else if (inPlayOnly && (IsControl(shown, canvas.size()) || IsPicture(shown, canvas.size()))) {
            area = shown.bounds().Intersection(shown.clip);
        }
        // A control or picture that is clipped away entirely has an empty area and is dropped
        // here.
        if (!area || area->empty() || (inPlayOnly && IsOutOfPlay(rest, *area, canvas.size()))) continue;
        found.push_back({shown.element, *area});
    }
    return found;
}

}  // namespace

std::vector<InPlay> InPlayOn(const Canvas& canvas) {
    return Gather(canvas, true);
}

std::vector<InPlay> ReadableTextsOn(const Canvas& canvas) {
    return Gather(canvas, false);
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (const Canvas* canvas : Canvas::all()) {
        const std::vector<ShownElement> all = canvas->Flatten();
        for (Elements rest = all; !rest.empty(); rest = rest.subspan(1)) {
            const Text* text = ReadableText(rest);
            if (!text) continue;
            texts.push_back({rest.front().element, text->plainText()});
            // Keeps each text on a single line for whoever prints or compares it.
            std::ranges::replace(texts.back().text, '\n', ' ');
        }
    }
    return texts;
}

std::vector<std::string> LayoutFaults() {
    std::vector<std::string> faults;
    for (const Canvas* canvas : Canvas::all()) {
        const std::vector<ShownElement> all = canvas->Flatten();
        for (Elements rest = all; !rest.empty(); rest = rest.subspan(1)) {
            // Only texts that can be read are measured, so one that is faded out or behind an
            // opaque panel may overflow unreported.
            if (const Text* text = ReadableText(rest); text && Overflows(*text, rest.front())) {
                faults.push_back(fmt::format("\"{}\" overflows {}", text->plainText(), PathOf(text->gameObject())));
            }
            if (IsControl(rest.front(), canvas->size())) CheckControl(rest, canvas->size(), faults);
        }
        CheckNotices(*canvas, all, faults);
    }
    return faults;
}

Vec2 ScreenPointOf(const RectTransform& element) {
    const Canvas* canvas = element.gameObject().GetComponentInParent<Canvas>();
    // Without a canvas the point is (-1, -1), which lies outside the screen, so WhyUntappable
    // answers "off screen".
    return canvas ? canvas->toScreen() * element.canvasPosition() : Vec2{-1};
}

// The order of the tests decides the answer: an inactive object is "hidden" wherever it lies, and
// "disabled" is reported only once the tap is known to reach its target.
std::string WhyUntappable(const RectTransform& element) {
    const GameObject& object = element.gameObject();
    if (!object.activeInHierarchy()) return "hidden";
    const Vec2 point = ScreenPointOf(element);
    if (!Rect{Vec2{0}, Vec2{Screen::size()}}.Contains(point)) return "off screen";

    const UiHit hit = HitTestUi(point);
    if (!hit) return "hidden";
    const auto* own = object.GetComponentInParent<PointerTarget>();
    // The tap may land on a part of the element, or on the pointer target that the element belongs
    // to: the label of a button counts as reached when the button receives the press.
    const bool reached =
        hit.receiver && (hit.receiver->IsWithin(object) || (own && hit.receiver == &own->gameObject()));
    if (!reached) return "covered by " + PathOf(hit.element->gameObject());
    return hit.interactable && hit.receiver->GetComponent<PointerTarget>()->interactable() ? "" : "disabled";
}

std::string PathOf(const GameObject& object) {
    const GameObject* parent = object.parent();
    // The path ends below the canvas, whose own name is left out, or below a parent that is no UI
    // element.
    const bool atTop = !parent || !RectTransform::Of(*parent) || parent->GetComponent<Canvas>();
    return atTop ? object.name() : PathOf(*parent) + "." + object.name();
}

}  // namespace nm::UiInspection
