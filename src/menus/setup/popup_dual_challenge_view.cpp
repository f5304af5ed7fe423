/*
 * Lays out the Dual panel: the player's card with four statistics on the left, and a table with
 * the two cars, the pot and the choices beside it. It only builds widgets and stores pointers to
 * those that PopupDualChallenge later fills or listens to. Children are added from back to front,
 * so the order of the calls decides what covers what.
 */
#include "core/ui/kit/kit.h"
#include "menus/common/drop_down.h"
#include "menus/common/menu_pictures.h"
#include "menus/common/player_summary.h"
#include "menus/setup/popup_dual_challenge.h"

namespace nm {
namespace {

DropDown* AddChoice(Parent parent, std::string name, std::string caption, const std::string& drawing,
                    const std::vector<int>& values) {
    std::vector<std::string> choices;
    // Keeps the order of the values, because PopupDualChallenge uses the position chosen in the
    // list as an index into the same values.
    for (const int value : values) choices.push_back(std::to_string(value));
    const auto group = AddGroup(parent, "choice");
    AddCaption(group, "caption", std::move(caption)).At(Anchor::TopLeft, 8, 0);
    // The top offset leaves room for the caption above the list.
    return AddWidget<DropDown>(group, std::move(name), Sprite::Svg(drawing), choices).Top(44);
}

void AddStageRoad(Parent stage) {
    const auto road = AddImage(stage, "road", RoadPicture(MapOption::Desert, ThemeOption::Sunset)).Fill(3);
    road.Tinted(Color::Hex(0xC4C0E0))->fit = ImageFit::Cover;
    road->cornerRadius = Theme::Radius;
    AddScrim(stage, 200);
    AddPanel(stage, "rim", Looks::Edged({.top = Colors::Clear, .radius = Theme::Radius}, Color::Hex(0x4A529B), 4));
}

// A car in a pool of light, facing the middle from the left (-1) or the right (1).
Widget<Image> AddContender(Parent stage, std::string name, float side, Color light) {
    // Side both places and mirrors the contender. With -1 it stands at -330 and keeps its picture
    // as drawn, with a horizontal scale of 1; with 1 it stands at 330 and is flipped by a scale of
    // -1.
    AddGlow(stage, "glow", light).Sized(900, 520).At(Anchor::Bottom, side * 330, -90);
    const auto car = AddImage(stage, std::move(name)).Sized(560, 315).At(Anchor::Bottom, side * 330, 20);
    car->transform().SetLocalScale({-side, 1, 1});
    return car;
}

}  // namespace

PopupDualChallenge::View::View(GameObject& root, const SetupChoices& choices) {
    const auto area = AddContentArea(root).AsRow(24);
    card = AddWidget<RacerCard>(area, "card");
    txtWinStreak = AddStatistic(card, "txtWinStreak", "WIN STREAK", "flame");
    txtTotalWin = AddStatistic(card, "txtTotalWin", "WINS", "cup_gold");
    txtTotalPlay = AddStatistic(card, "txtTotalPlay", "RACES", "mode_dual");
    txtTotalDistance = AddStatistic(card, "txtTotalDistance", "DISTANCE", "finish_flag");

    const auto table = AddGroup(area, "table");
    // The insets are the 148 of the lists and the 116 of the pot, each with 20 to spare, so change
    // them together. Clipping cuts off the glows, which reach below the stage.
    const auto stage = AddGroup(table, "stage").StretchY(168, 136).Clipped();
    AddStageRoad(stage);
    playerCar = AddContender(stage, "playerCar", -1, Theme::Cyan);
    // The near-black tint leaves only the outline of the car, so the rival's model is not given
    // away behind the question mark.
    unknownCar = AddContender(stage, "unknownCar", 1, Theme::Red).Tinted(Color::Hex(0x100C12));
    AddText(stage, "unknown", "?", Type::Overlay).FontSize(130).At(Anchor::Bottom, 340, 90);
    AddText(stage, "versus", "VS", Type::Overlay).FontSize(170).CenterY(70).Tinted(Theme::Amber);

    // The wide margin on the right keeps the pot clear of the race button in that corner.
    const auto pot = AddPanel(table, "pot", Looks::Leaning(Looks::Well)).StretchX(12, 420).Bottom().Height(116);
    AddText(pot.AsRow().Padding(36, 0, 32, 0), "caption", "WINNER TAKES", Type::Heading);
    AddSpacer(pot);
    txtPot = &AddPriceTag(pot, "txtPot", Sprite::Svg("coin")).FontSize(64).Tinted(Theme::Amber)->text;
    btnRacingMatch = AddRaceButton(table, "btnRacingMatch").At(Anchor::BottomRight, 12, 0);

    // Last, since their lists unroll over the rest.
    const auto lists = AddRow(table, "lists", 24).Top().Height(148);
    selectBet = AddChoice(lists, "selectBet", "YOUR BET", "coin", choices.bets);
    selectOpponents = AddChoice(lists, "selectOpponents", "OPPONENTS", "car", choices.opponents);
}

}  // namespace nm
