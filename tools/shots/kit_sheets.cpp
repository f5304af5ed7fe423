/*
 * Lays out the interface kit's widgets on one made-up screen and takes screenshots of it at
 * several sizes, and once with a popup, a toast and particles over it. The small builders each
 * fill one part of the screen, and BuildSheet puts them together under a parent that DrawKit takes
 * from the UI manager. In the chains, calls after a dot place and style an element, while the
 * arrow reaches the widget itself to set what it shows. The values are samples, picked so that
 * different states stand side by side.
 */
#include <fmt/core.h>

#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "engine/platform/screen.h"
#include "flow/ui_manager.h"
#include "shots/sheets.h"

namespace nm {
namespace {

void AddTopBar(Parent screen) {
    const auto bar = AddPanel(screen, "bar", {.top = Theme::Ink.WithAlpha(0.75f)}).Top().Height(Theme::TopBarHeight);
    bar.AsRow().Padding(Theme::Margin, 0, Theme::Margin, 0);
    AddIconButton(bar, "back", Sprite::Icon("chevron-left"));
    AddText(bar, "title", "WIDGET KIT", Type::Title);
    AddSpacer(bar);
    AddCurrencyPill(bar, "gold", Sprite::Svg("coin"))->text.SetText(48250);
    AddCurrencyPill(bar, "gems", Sprite::Svg("gem")).Width(200)->text.SetText(135);
    for (const char* icon : {"cart", "poll", "trophy", "settings"}) AddIconButton(bar, icon, Sprite::Icon(icon));
}

void AddStatistics(Parent row) {
    const auto panel = AddPanel(row, "statistics").Width(440).AsColumn(10).Padding(30);
    const auto head = AddRow(panel, "head").Height(64);
    AddText(head, "name", "EMBER GT", Type::Title);
    AddSpacer(head);
    AddTag(head, "class", "B").FontSize(40).Height(58);
    // Only the first entry names its type: the bare braces after it cannot be deduced alone and
    // take theirs from it.
    for (const auto& [name, value] : {std::pair{"POWER", 0.52f}, {"STEERING", 0.56f}, {"HANDLING", 0.74f}}) {
        const auto line = AddGroup(panel, name);
        AddCaption(line, "caption", name, Type::Small).At(Anchor::BottomLeft, 0, 26);
        AddText(line, "value", fmt::format("{:.1f}", value * 100), Type::Number).At(Anchor::BottomRight, 0, 22);
        const auto bar = AddBar(line, "bar").Bottom();
        bar->SetFill(value);
        // The preview runs a tenth past the fill: POWER reads 52.0, fills 0.52 and previews 0.62.
        // The highest, HANDLING, previews 0.84, still inside the bar.
        bar->preview.SetFill(value + 0.1f);
    }
}

void AddResults(Parent row) {
    const auto panel = AddPanel(row, "results").AsRow(24).Padding(24);
    const auto prize = AddPanel(panel, "prize", Looks::Inset).Width(250);
    AddRays(prize, "rays").Sized(250).CenterY(30);
    AddReward(prize, "reward", Sprite::Svg("coin_pile"), "1500").Sized(200, 220);
    const auto lines = AddColumn(panel, "lines", 12);
    const auto distance = AddInfoRow(lines, "distance", "DISTANCE").Flex();
    AddPriceTag(distance, "gold", Sprite::Svg("coin"), "800").Tinted(Theme::Amber);
    AddToggle(AddInfoRow(lines, "vibration", "VIBRATION").Flex(), "toggle")->SetOn(true);
    AddSlider(lines, "volume").Height(60)->SetValue(0.7f);
    // Mixes two alphabets and two symbols, to show whether the field can draw characters beyond
    // plain Latin.
    AddInputField(lines, "name").Flex()->SetText("Racer Привет ★♫");
}

void AddDial(Parent row) {
    const auto dial = AddPanel(row, "dial", Looks::Rounded(Looks::Glass)).Sized(280);
    // The track and the speed arc share one span, from -130 to 130 degrees, so they lie exactly
    // over each other. A fill of 0.7 covers 182 of the 260 degrees. The number in the middle is
    // plain text and does not follow the fill.
    AddArc(dial, "track", {14, -130, 130, Colors::White.WithAlpha(0.15f)}).Fill(14);
    AddArc(dial, "speed", {14, -130, 130, Theme::Cyan, Theme::Green}).Fill(14)->SetFill(0.7f);
    AddText(dial, "number", "212", Type::Display).CenterY(10);
    AddCaption(dial, "unit", "KM/H", Type::Small).CenterY(-56);
}

void AddCells(Parent column) {
    const auto list = AddScrollRow(column, "list").Height(180);
    int index = 0;
    for (const char* picture :
         {"mode_mission", "mode_endless", "mode_dual", "mode_police", "mode_event", "car", "chest", "wheel"}) {
        const auto cell = AddCell(list).Width(280);
        AddImage(cell, "picture", Sprite::Svg(picture)).Fill(14);
        // Counting from 0, cell 1 is selected, 2 and 3 are locked, and only 3 says LEVEL 14. The
        // rest stay plain for comparison.
        cell->SetSelected(index == 1);
        cell->SetLocked(index == 2 || index == 3, index == 3 ? "LEVEL 14" : "");
        ++index;
    }
}

void AddButtons(Parent column) {
    const auto row = AddRow(column, "buttons").Height(Theme::ButtonHeight);
    AddTab(row, "mine", "MY CAR").Width(200);
    // One tab of the two is selected, so that both looks can be compared, as with the disabled
    // button among the live ones below.
    AddTab(row, "all", "ALL CAR").Width(200)->SetSelected(true);
    AddSpacer(row);
    AddButton(row, "home", ButtonKind::Normal, "HOME", Sprite::Icon("home"));
    AddButton(row, "locked", ButtonKind::Primary, "65000", Sprite::Svg("coin"))->SetInteractable(false);
    AddButton(row, "ad", ButtonKind::Ad, "X3 GOLD");
    AddButton(row, "race", ButtonKind::Primary, "RACE", Sprite::Icon("steering")).FontSize(64).Width(400);
}

void BuildSheet(Parent screen) {
    // Goes in first, as the backdrop for all that follows.
    AddWallpaper(screen);
    AddTopBar(screen);
    const auto area = AddContentArea(screen).AsColumn();
    const auto upper = AddRow(area, "upper");
    AddStatistics(upper);
    AddResults(upper);
    AddDial(upper);

    const auto middle = AddRow(area, "middle").Height(152);
    AddTile(middle, "daily", "DAILY", Sprite::Svg("calendar"))->badge.SetActive(true);
    AddTile(middle, "gift", "FREE GIFT", Sprite::Svg("gift_box"));
    const auto card = AddPlayerCard(middle, "player").Height(152);
    card->txtName->SetText("Redline Rita");
    card->txtLevel->SetText("Lv 7");
    card->power->text.SetText(245);
    const auto garage = AddPanelButton(middle, "garage", Looks::Leaning(Looks::Card)).Width(400);
    AddImage(garage, "picture", Sprite::Svg("car")).Left(20).Sized(150, 112);
    AddText(garage, "label", "GARAGE", Type::Title).FontSize(46).Right(30);
    // Long enough to wrap, with a colour tag inside, so that one text tries both.
    AddText(middle, "words", "A long line wraps, and <color=#FFDF29>tags</color> colour it.", Type::Body);
    AddText(middle, "risk", "HIGH RISK", Type::Overlay).FontSize(72).Tinted(Theme::Amber);
    AddCells(area);
    AddButtons(area);
}

Bitmap DrawKit(Engine& engine, Size size, bool withPopup) {
    // Set before anything is built, so that the screen is laid out for this size from the start.
    Screen::SetSize(size);
    UIManager& ui = GameObject::Create("UI").AddComponent<UIManager>();
    BuildSheet(ui.layer(UiLayer::Screens));
    // The popup and the toast go to layers of their own, over the same sheet that the plain
    // pictures show.
    if (withPopup) {
        AddNotEnoughPanel(ui.layer(UiLayer::Popups))
            ->Show("NOT ENOUGH GOLD", "You need 16750 more gold to buy this car. Visit the shop to get some for free!",
                   Sprite::Svg("coin_pile"));
        ui.AddScreen<UIToast>(UiLayer::Toast);
        UIToast::Toast("Video not available. Please try again later", false, ToastType::MuteSound);
        UIManager::ShowWinParticle(true);
    }
    // Gives layout and opening animations 90 frames to play before the picture. Far fewer could
    // catch the popup halfway, and far more could outlast the toast or the particles.
    for (int frame = 0; frame < 90; ++frame) engine.Step();
    return engine.Screenshot();
}

}  // namespace

void AddKitSheets(std::vector<Sheet>& sheets) {
    // A usual wide screen, a very long one and a nearly square one, to show how the layout
    // stretches. The size is captured by copy, as the loop is over when the sheet is drawn.
    for (const Size size : {Size{1280, 720}, Size{2400, 1080}, Size{1024, 768}}) {
        const std::string name = fmt::format("kit_{}x{}", size.x, size.y);
        sheets.push_back({name, [size](Engine& engine) { return DrawKit(engine, size, false); }});
    }
    sheets.push_back({"kit_popup", [](Engine& engine) { return DrawKit(engine, {1280, 720}, true); }});
}

}  // namespace nm
