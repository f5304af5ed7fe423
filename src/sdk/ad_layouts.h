#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/base/math.h"

// The three shapes in which an ad is drawn, by the provider or by the game. Each fills its parent.
namespace nm {

class GameObject;

// A medium rectangle, in canvas units.
constexpr Vec2 AdCardSize{360, 300};

// The parts of an ad, empty to begin with. Those that a shape has no room for are null.
struct AdViews {
    Panel* background = nullptr;
    Image* adIcon = nullptr;
    Image* adImage = nullptr;
    Image* adChoices = nullptr;
    Image* adRating = nullptr;  // five stars, to be filled
    GameObject* adLabel = nullptr;
    Text* adHeadline = nullptr;
    Text* adBody = nullptr;
    Text* adAdvertiser = nullptr;
    Text* adPrice = nullptr;
    Text* adStore = nullptr;
    LabelButton* adCTA = nullptr;

    // The strip's button, with its margins.
    static constexpr float StripActionWidth = 180;

    static AdViews AddStrip(GameObject& parent);
    static AdViews AddCard(GameObject& parent);
    static AdViews AddPage(GameObject& parent);
};

}  // namespace nm
