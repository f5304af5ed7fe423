/*
 * Builds the panel once in the constructor, then only changes its texts, colours and bars. Each
 * row remembers the value shown last: setting a car replaces them all at once, while a change of
 * one statistic counts on from the remembered value. Both store the new value before they move the
 * bar, which reads it from the row.
 */
#include "core/ui/car_infor.h"

#include "core/data/enum_names.h"
#include "core/ui/car_looks.h"
#include "core/ui/kit/buttons.h"
#include "core/ui/kit/displays.h"
#include "core/ui/text_extension.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"

namespace nm {
namespace {

constexpr float ShowTime = 0.8f;    // seconds
constexpr float ChangeTime = 0.4f;  // seconds
constexpr Color Highlight = Color::Hex(0x90EE0C);

}  // namespace

CarInfor::CarInfor() {
    const auto panel = Widget{gameObject().AddComponent<Panel>(Looks::Surface)}.AsColumn(8).Padding(28, 18, 28, 26);
    const auto header = AddGroup(panel, "header").Height(68);
    txtName = AddText(header, "txtName", "", Type::Title).FontSize(50).StretchX(0, 80).Align(TextAlign::Left);
    carClass = AddTag(header, "carClass", "").Right().Sized(68, 56).Padding(0).FontSize(38);

    for (const CarStatistic& statistic : CarStatistics) {
        // Rows are filed by StatisticIndex, so the order of CarStatistics sets only the layout,
        // and later lookups by type still find the right row.
        Row& row = rows[StatisticIndex(statistic.type)];
        const auto line = AddGroup(panel, statistic.name);
        const auto words = AddRow(line, "words", 10).Bottom(22).Height(46);
        AddImage(words, "icon", Sprite::Svg(statistic.icon)).Sized(36);
        AddCaption(words, "caption", ToUpper(statistic.name), Type::Small).FontSize(28);
        AddSpacer(words);
        row.number = AddText(words, "number", "", Type::Number);
        row.bar = AddBar(line, "bar").Bottom();
    }
}

void CarInfor::SetCarInfo(const CarModel& car) {
    txtName->SetText(ToUpper(car.Name));
    carClass->label.SetText(NameOf(car.carClass));
    carClass->face.style = ClassPlate(car.carClass);
    for (const CarStatistic& statistic : CarStatistics) {
        Row& row = rows[StatisticIndex(statistic.type)];
        row.current = statistic.Of(car);
        // Ends a count that is still running, which would otherwise write over the number set
        // next.
        Tweens::Complete(*row.number);
        row.number->SetText(FormatNumber(row.current, "0.0"));
        row.number->SetColor(Colors::White);
        MoveBar(row, statistic, ShowTime);
    }
}

void CarInfor::Change(ExtraPowerType type, const CarModel& car) {
    const CarStatistic& statistic = CarStatistics.at(StatisticIndex(type));
    Row& row = rows[StatisticIndex(type)];
    // Stores the new value and keeps the old as the start of the count: from 5.0 to 5.4, before is
    // 5.0 and row.current 5.4. On a row that was never set the count starts at 0.
    const float before = std::exchange(row.current, statistic.Of(car));
    TextExtension::DONumber(row.number, before, row.current, ChangeTime, "#0.0",
                            [number = row.number] { number->SetColor(Colors::White); });
    row.number->SetColor(Highlight);
    MoveBar(row, statistic, ChangeTime);
}

// The old tween goes first, so that two never pull at the same bar. A value of 6 with a fullBar of
// 8 fills 0.75; anything past fullBar stays at 1.
void CarInfor::MoveBar(Row& row, const CarStatistic& statistic, float duration) {
    Tweens::Kill(*row.bar);
    Tweens::Fill(*this, *row.bar, Clamp01(row.current / statistic.fullBar), duration);
}

Widget<CarInfor> AddCarInfor(Parent parent, std::string name) {
    return AddWidget<CarInfor>(parent, std::move(name)).Sized(CarInfor::Size.x, CarInfor::Size.y);
}

}  // namespace nm
