#pragma once

#include "core/data/car_statistics.h"
#include "core/ui/kit/fwd.h"
#include "core/ui/kit/widget.h"

namespace nm {

// A car's name and class over its four statistics, each a number and a bar.
class CarInfor : public UiComponent {
public:
    static constexpr Vec2 Size{440, 470};

    CarInfor();

    void SetCarInfo(const CarModel& car);

    // Counts one statistic up from the value shown last, in green.
    void Change(ExtraPowerType type, const CarModel& car);
    void ChangePower(const CarModel& car) { Change(ExtraPowerType::Power, car); }
    void ChangeSteering(const CarModel& car) { Change(ExtraPowerType::Steering, car); }
    void ChangeHandling(const CarModel& car) { Change(ExtraPowerType::Handling, car); }
    void ChangeBraking(const CarModel& car) { Change(ExtraPowerType::Braking, car); }

private:
    struct Row {
        Text* number = nullptr;
        Bar* bar = nullptr;
        float current = 0;
    };

    void MoveBar(Row& row, const CarStatistic& statistic, float duration);

    Text* txtName;
    Tag* carClass;
    std::array<Row, CarStatistics.size()> rows;
};

// Of CarInfor::Size; it may be given another.
Widget<CarInfor> AddCarInfor(Parent parent, std::string name = "carInfor");

}  // namespace nm
