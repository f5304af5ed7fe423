#pragma once

#include <string>
#include <vector>

#include "core/ui/kit/fwd.h"
#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_component.h"
#include "meta/rules/wheel.h"

namespace nm {

// The wheel itself: its face, the lamps that chase round its rim, and the pointer that its pegs kick.
class LuckyWheel : public UiComponent {
public:
    static constexpr float Diameter = 840;

    LuckyWheel();

    Signal<> onStopped;

    void Build(int sectorCount);
    // A part on offer is named where an amount would be.
    void SetSector(int index, const Sprite& icon, const std::string& caption, const std::string& value, Color color,
                   bool isName = false);

    // It goes on from where it was if the wheel is hidden on the way.
    void SpinTo(int index);
    bool turning() const { return turn.turning(); }
    int sectorAtPointer() const;

private:
    struct Sector {
        Image* icon;
        Text *caption, *value;
    };

    void Update() override;
    void Turn(float delta);
    void LightLamps(float delta);
    float sectorAngle() const { return 360.f / static_cast<float>(sectors.size()); }

    Image* Circle;
    Image* winnerLight;
    Image* pointer;
    std::vector<Image*> lamps;
    std::vector<Sector> sectors;

    WheelTurn turn;
    float kick = 0;   // of the pointer, in degrees
    float chase = 0;  // how far the light has run, in lamps
};

}  // namespace nm
