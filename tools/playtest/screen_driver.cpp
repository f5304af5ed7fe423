/*
 * Finds elements of the interface by path or by label and taps them with posted touches. A search
 * gathers candidates from all canvases and BestOf picks one; TapWhenReady repeats the search each
 * turn, drags a list if the element is out of view, and taps once it holds still. Touches take
 * effect through Playtest::Step, so tapping and dragging move the game on.
 */
#include "playtest/screen_driver.h"

#include <span>

#include <fmt/core.h>

#include "engine/base/format.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "flow/ui_manager.h"

namespace nm {
namespace {

using Objects = std::vector<GameObject*>;

// Taps and drags share this one finger, so each must end its touch before the next begins.
constexpr int Finger = 0;
// A drag covers at most this share of its list, in this many frames, and then rests so that the list does not coast.
constexpr float DragShare = 0.45f;
constexpr int DragFrames = 6;
constexpr int RestFrames = 16;

// Goes depth first, a parent before its children, and skips inactive branches whole. Matching
// counts its numbered names in this order.
void CollectNamed(const GameObject& under, std::string_view name, Objects& found) {
    for (GameObject* child : under.children()) {
        if (!child->activeSelf()) continue;
        if (child->name() == name) found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

// An object that really has the name wins. Otherwise trailing digits pick one by position, from 1:
// without an object "Item3", the name means the third "Item". A number beyond the last finds
// nothing.
Objects Matching(const GameObject& under, std::string_view name) {
    Objects found;
    CollectNamed(under, name, found);
    const size_t digits = name.find_last_not_of("0123456789") + 1;
    const int number = ParseInt(name.substr(digits)).value_or(0);
    if (!found.empty() || number < 1) return found;
    CollectNamed(under, name.substr(0, digits), found);
    return number <= std::ssize(found) ? Objects{found[number - 1]} : Objects{};
}

// Each name may lie at any depth below the one before it. Only objects with a RectTransform are
// collected, which BestOf relies on when it dereferences them.
void CollectPath(const GameObject& under, std::span<const std::string> names, Objects& found) {
    for (GameObject* match : Matching(under, names.front())) {
        if (names.size() > 1) {
            CollectPath(*match, names.subspan(1), found);
        } else if (RectTransform::Of(*match)) {
            found.push_back(match);
        }
    }
}

// The first that could be tapped, or else the first.
RectTransform* BestOf(const Objects& candidates) {
    for (const GameObject* candidate : candidates) {
        if (UiInspection::WhyUntappable(*RectTransform::Of(*candidate)).empty()) return RectTransform::Of(*candidate);
    }
    // An element that cannot be tapped yet is still returned, so that TapWhenReady can name its
    // obstacle or drag its list.
    return candidates.empty() ? nullptr : RectTransform::Of(*candidates.front());
}

// Drags the element's list toward it, if it is out of view and the list is within reach.
bool DragToward(Playtest& playtest, const RectTransform& element) {
    const ScrollView* list = element.gameObject().GetComponentInParent<ScrollView>();
    if (!list || list->moving()) return false;
    const Rect window = list->rectTransform().canvasBounds();
    const Vec2 from = UiInspection::ScreenPointOf(list->rectTransform());
    const UiHit hit = HitTestUi(from);
    if (window.Contains(element.canvasPosition()) || !hit.interactable) return false;
    // The touch would land on whatever is on top at that point, so there is no drag unless that
    // belongs to the list.
    if (!hit.element->gameObject().IsWithin(list->gameObject())) return false;

    const UiAxis axis = list->axis();
    const float reach = window.size()[axis] * DragShare;
    Vec2 way{0};
    // Moves the element toward the window's center, in canvas units turned into pixels. In a
    // window 1000 long the reach is 450: an element 1200 from the center needs two drags if the
    // list follows the finger, to 750 and then to 300, which is in view.
    way[axis] =
        std::clamp((window.center() - element.canvasPosition())[axis], -reach, reach) * hit.canvas->pixelsPerUnit();
    // Frame 0 puts the finger down, 1 to 6 are the drag and 7 to 22 the rest; lifting it takes one
    // more frame.
    for (int frame = 0; frame <= DragFrames + RestFrames; ++frame) {
        const Vec2 point = Lerp(from, from + way, static_cast<float>(frame) / DragFrames);
        Input::PostTouch(Finger, frame == 0 ? Touch::Phase::Began : Touch::Phase::Moved, point);
        playtest.Step();
    }
    Input::PostTouch(Finger, Touch::Phase::Ended, from + way);
    playtest.Step();
    return true;
}

// Searches anew each turn, as the element may appear, go or be replaced between frames.
void TapWhenReady(Playtest& playtest, const std::function<RectTransform*()>& find, const std::string& what,
                  float patience) {
    std::optional<Vec2> lastPoint;
    for (int frames = 0;; ++frames) {
        const RectTransform* element = find();
        std::string obstacle = element ? UiInspection::WhyUntappable(*element) : "hidden or missing";
        if (obstacle.empty()) {
            const Vec2 point = UiInspection::ScreenPointOf(*element);
            // Taps only if the point has moved less than a pixel since the last look that found it
            // tappable, so a button sliding in is not missed. A tap thus needs at least two looks.
            if (lastPoint && glm::distance(point, *lastPoint) < 1) return TapAt(playtest, point);
            lastPoint = point;
            obstacle = "moving";
        } else if (element && DragToward(playtest, *element)) {
            // The frames of rest are not charged to the patience, so reaching far down a list may
            // take longer than it says.
            frames += DragFrames;
        }
        if (static_cast<float>(frames) * Engine::FrameLength > patience)
            throw PlaytestFailure{what + " is " + obstacle};
        playtest.Step();
    }
}

}  // namespace

std::vector<std::string> ShownScreens() {
    std::vector<std::string> names;
    for (const PopupBase* screen : UIManager::PopupList()) {
        if (screen->gameObject().activeInHierarchy()) names.push_back(screen->name());
    }
    return names;
}

bool IsAtRest(const std::string& name) {
    return std::ranges::any_of(UIManager::PopupList(), [&](const PopupBase* screen) {
        return screen->name() == name && screen->gameObject().activeInHierarchy() && !screen->animating();
    });
}

// Any part of a visible text will do, whereas FindControlWithText wants the whole label.
bool IsTextVisible(const std::string& text) {
    return std::ranges::any_of(UiInspection::VisibleTexts(), [&](const UiInspection::VisibleText& visible) {
        return visible.text.find(text) != std::string::npos;
    });
}

RectTransform* FindElement(const std::string& path) {
    Objects found;
    for (const Canvas* canvas : Canvas::all()) CollectPath(canvas->gameObject(), Split(path, '.'), found);
    return BestOf(found);
}

RectTransform* FindControlWithText(const std::string& text) {
    Objects found;
    for (const Canvas* canvas : Canvas::all()) {
        for (const ShownElement& shown : canvas->Flatten()) {
            const auto* label = dynamic_cast<const Text*>(shown.graphic);
            if (!label || label->plainText() != text) continue;
            const auto* control = label->gameObject().GetComponentInParent<PointerTarget>();
            // A label inside a list but on no button would lead to the list itself, which is no
            // button to tap. Later finds go to the front, so BestOf prefers them.
            if (control && !control->GetComponent<ScrollView>()) found.insert(found.begin(), &control->gameObject());
        }
    }
    return BestOf(found);
}

// Answers for this moment only: it neither runs a frame nor drags a list.
bool CanTap(const std::string& path) {
    const RectTransform* element = FindElement(path);
    return element && UiInspection::WhyUntappable(*element).empty();
}

// Press and release go into separate frames, so a tap takes two.
void TapAt(Playtest& playtest, Vec2 screenPoint) {
    for (const Touch::Phase phase : {Touch::Phase::Began, Touch::Phase::Ended}) {
        Input::PostTouch(Finger, phase, screenPoint);
        playtest.Step();
    }
}

void Tap(Playtest& playtest, const std::string& path, float patience) {
    TapWhenReady(
        playtest, [&] { return FindElement(path); }, path, patience);
}

void TapText(Playtest& playtest, const std::string& text, float patience) {
    TapWhenReady(
        playtest, [&] { return FindControlWithText(text); }, fmt::format("the button \"{}\"", text), patience);
}

// Runs no frame if the screen is already up and not animating.
void Await(Playtest& playtest, const std::string& screen, float patience) {
    if (!playtest.WaitUntil([&] { return IsAtRest(screen); }, patience)) {
        throw PlaytestFailure{fmt::format("{} did not come up in {} s", screen, patience)};
    }
}

}  // namespace nm
