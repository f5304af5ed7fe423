/*
 * Builds the widgets of the mission page and the car page, and keeps pointers to those that the
 * panel fills or switches later. Each page is a separate animated part in one content area, so one
 * can be on while the other is off. The race button belongs to neither part and therefore stays
 * through a change of page.
 */
#include "core/ui/car_infor.h"
#include "core/ui/kit/kit.h"
#include "menus/setup/mission_infor.h"
#include "menus/setup/popup_select_level.h"

namespace nm {
namespace {

constexpr float DetailsWidth = 700;
constexpr float ButtonsHeight = 116;

UIAnimPopup* AddPart(Parent parent, std::string name) {
    UIAnimPopup& part = AddGroup(parent, std::move(name)).Add<UIAnimPopup>();
    part.playonEnable = true;
    return &part;
}

Widget<LabelButton> AddArrow(Parent parent, std::string name, const std::string& icon, Key key) {
    const auto arrow = AddIconButton(parent, std::move(name), Sprite::Icon(icon), ButtonKind::Selected);
    arrow->SetKey(key);
    return arrow.FontSize(72).Sized(130, ButtonsHeight);
}

}  // namespace

PopupSelectLevel::View::View(GameObject& root) {
    const auto area = AddContentArea(root);

    ContentSelectLevel = AddPart(area, "ContentSelectLevel");
    // The right margin is 700 + 14 = 714, which keeps the cells clear of the mission's details.
    grid = AddScrollGrid(ContentSelectLevel, "grid", 5, 168).Fill(-10, -10, DetailsWidth + 14, 0);
    missionInfor = AddWidget<MissionInfor>(ContentSelectLevel, "missionInfor")
                       .Right()
                       .Width(DetailsWidth)
                       .StretchY(0, ButtonsHeight + 20);
    // The race button is 380 wide and stands 12 from the edge, so it ends at 392, and 412 leaves a
    // gap of 20. With its own 278 this button ends at 690, inside the 700 of the details.
    btnSelectCar = AddPanelButton(ContentSelectLevel, "btnSelectCar", Looks::Leaning(Looks::Card))
                       .At(Anchor::BottomRight, 412, 0)
                       .Sized(278, ButtonsHeight);
    carPicture = AddImage(btnSelectCar, "car").Left(2).Sized(160, 90);
    AddText(btnSelectCar, "label", "SELECT\nCAR", Type::Number).FontSize(32).Right(16);

    ContentSelectCar = AddPart(area, "ContentSelectCar");
    carInfor = AddCarInfor(ContentSelectCar).At(Anchor::TopLeft);
    const auto picker = AddPanel(ContentSelectCar, "picker", Looks::Glass)
                            .At(Anchor::BottomLeft)
                            .Sized(CarInfor::Size.x, ButtonsHeight);
    AddCaption(picker, "caption", "MY CARS", Type::Small).Top(12);
    txtCarPosition = AddText(picker, "txtCarPosition", "", Type::Heading).Bottom(14);
    btnPrevious = AddArrow(picker, "btnPrevious", "chevron-left", Key::Left).Left();
    btnNext = AddArrow(picker, "btnNext", "chevron-right", Key::Right).Right();

    btnRace = AddRaceButton(area).At(Anchor::BottomRight, 12, 0);
}

}  // namespace nm
