/*
 * Fills a VehicleSettings from a JSON object by walking a table that pairs each key with the float
 * member it sets; the one curve is read apart.
 */
#include "engine/vehicle/vehicle_settings.h"

#include "engine/base/json.h"

namespace nm {

VehicleSettings VehicleSettings::Read(const Json& json) {
    using Self = VehicleSettings;
    // A new float setting needs a row here too. Without one it keeps the 0 of its declaration, and
    // nothing reports it.
    constexpr std::pair<std::string_view, float Self::*> Numbers[] = {
        {"springFrequency", &Self::springFrequency},
        {"damping", &Self::damping},
        {"travel", &Self::travel},
        {"downforce", &Self::downforce},
        {"rollLever", &Self::rollLever},
        {"pitchLever", &Self::pitchLever},
        {"driveEfficiency", &Self::driveEfficiency},
        {"traction", &Self::traction},
        {"engineBraking", &Self::engineBraking},
        {"airDrag", &Self::airDrag},
        {"overspeedBraking", &Self::overspeedBraking},
        {"brakeEfficiency", &Self::brakeEfficiency},
        {"handbrake", &Self::handbrake},
        {"sideSpeedPerDegree", &Self::sideSpeedPerDegree},
        {"fullSteeringSpeed", &Self::fullSteeringSpeed},
        {"turnLag", &Self::turnLag},
        {"gripLag", &Self::gripLag},
        {"maxGrip", &Self::maxGrip},
        {"handbrakeGrip", &Self::handbrakeGrip},
        {"shownSteerFactor", &Self::shownSteerFactor},
    };
    VehicleSettings settings;
    for (const auto& [key, field] : Numbers) {
        settings.*field = json[key].As<float>();
        // Zero is refused like a negative number: 0.01 passes and 0 fails, so an effect can be
        // made faint here but not switched off.
        if (settings.*field <= 0) json[key].Fail("expected a number above 0");
    }
    settings.gearPull = json["gearPull"].As<Curve>();
    return settings;
}

}  // namespace nm
