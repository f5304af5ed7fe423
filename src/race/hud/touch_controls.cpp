/*
 * Builds the on-screen driving controls and turns their presses into calls on the InputManager.
 * The constructor creates the widgets first, then Arrange places them with the pedals on the right
 * and Bind connects them, since both reach through pointers that must be set by then. After that
 * the presses drive the input, while Update only repaints the pedals and arrows from the presses
 * and the key axes.
 */
#include "race/hud/touch_controls.h"

#include "race/hud/hud_kit.h"
#include "world/vehicles/input_manager.h"

namespace nm {
namespace {

// Canvas units.
constexpr float Edge = 56;
constexpr float Foot = 48;
constexpr float PedalWidth = 190;
constexpr float ArrowSize = 212;
constexpr float Gap = 32;

constexpr PanelStyle PedalLook(float radius, bool pressed) {
    PanelStyle look = Looks::Rounded(Looks::Glass, radius);
    if (!pressed) return Looks::Edged(look, Colors::White.WithAlpha(0.55f), 3);
    look.top = Theme::Cyan.WithAlpha(0.42f);
    look.bottom = Color::Hex(0x0A62C8, 0.62f);
    return Looks::Edged(look, Theme::Cyan, 5);
}

Widget<Button> AddPedal(Parent parent, std::string name, const char* icon, float radius, float iconSize) {
    const auto pedal = AddPanelButton(parent, std::move(name), PedalLook(radius, false));
    pedal->GetComponent<Panel>()->mayShow = {PedalLook(radius, true)};
    AddImage(pedal, "icon", Sprite::Icon(icon)).Sized(iconSize);
    return pedal;
}

// The radius is read back from the style that is being replaced, so the tall pedals keep their 28
// and the arrows stay round without either being passed in.
void Light(const Button& pedal, bool keyHeld) {
    PanelStyle& look = pedal.GetComponent<Panel>()->style;
    look = PedalLook(look.radius, keyHeld || pedal.held());
}

}  // namespace

TouchControls::TouchControls(InputManager& inputManager) : inputManager(inputManager) {
    gasBtn = AddPedal(*this, "gasBtn", "chevron-double-up", 28, 104).Sized(PedalWidth, 272);
    brakeBtn = AddPedal(*this, "brakeBtn", "chevron-double-down", 28, 88).Sized(PedalWidth, 152);
    AddNitro();

    DirectControl = AddRow(*this, "DirectControl", Gap).Sized(2 * ArrowSize + Gap, ArrowSize);
    leftSteerBtn = AddPedal(DirectControl, "leftSteerBtn", "chevron-left", PanelStyle::Round, 140);
    rightSteerBtn = AddPedal(DirectControl, "rightSteerBtn", "chevron-right", PanelStyle::Round, 140);

    const auto plate = AddPanel(*this, "Distance", HudKit::Plate).Sized(250, 68);
    Distance = &plate.rectTransform();
    distanceText = AddText(plate, "distanceText", "", Type::Heading).Fill(16, 0, 16, 0);

    Arrange(ControlVihecle::Right);
    Bind();
}

// The boost button and the ad offer share one group of 164 and lie on top of each other. The offer
// starts hidden; UIIngameController::UpdateNitro picks between them by the charges left.
void TouchControls::AddNitro() {
    nitroObject = AddGroup(*this, "nitroObject").Sized(164);

    const auto nitro = AddPanelButton(nitroObject, "nitroBtn", Looks::Rounded(Looks::Glass));
    nitroBtn = nitro;
    nitroSlider = AddArc(nitro, "nitroSlider", {.thickness = 8});
    AddPanel(nitro, "face", Looks::Rounded(Looks::Cyan)).Fill(13);
    AddImage(nitro, "icon", Sprite::Icon("flash")).Sized(96).Tinted(Theme::Ink);
    const PanelStyle badge = Looks::Edged(Looks::Rounded({.top = Theme::Ink}), Colors::White, 3);
    const auto count = AddPanel(nitro, "count", badge).At(Anchor::TopRight, -10, -6).Sized(58);
    nitroCountText = AddText(count, "nitroCountText", "0", Type::Number).Fill(6);
    HudKit::AddKeyHint(nitro, "SHIFT");

    const auto offer = AddPanelButton(nitroObject, "nitroAdReward", Looks::Rounded(Looks::Green)).Fill(13).Hidden();
    nitroAdReward = offer;
    AddImage(offer, "icon", Sprite::Svg("nitro")).CenterY(14).Sized(78);
    const auto terms = AddRow(offer, "terms", 2).Bottom(12).Height(34);
    AddImage(terms, "play", Sprite::Icon("play-circle")).Sized(30).Tinted(Theme::Ink);
    AddText(terms, "amount", "+2", Type::Number).FontSize(30).Tinted(Theme::Ink);
}

// Only Left puts the pedals on the left; tilting keeps them on the right.
void TouchControls::Arrange(ControlVihecle setting) {
    const bool pedalsLeft = setting == ControlVihecle::Left;
    const Anchor pedalSide = pedalsLeft ? Anchor::BottomLeft : Anchor::BottomRight;
    const Anchor otherSide = pedalsLeft ? Anchor::BottomRight : Anchor::BottomLeft;
    const bool hasArrows = setting != ControlVihecle::TiltSteering;

    Widget{*gasBtn}.At(pedalSide, Edge, Foot);
    Widget{*brakeBtn}.At(pedalSide, Edge + PedalWidth + Gap, Foot);
    // Centres the 164 wide group over the brake: (190 - 164) / 2 = 13. Its foot is at 48 + 188 =
    // 236, which is 36 above the top of the brake at 48 + 152 = 200.
    Widget{*RectTransform::Of(*nitroObject)}.At(pedalSide, Edge + PedalWidth + Gap + 13, Foot + 188);
    Widget{*DirectControl}.At(otherSide, Edge, Foot);
    DirectControl->SetActive(hasArrows);
    // With arrows the distance sits above them at 48 + 212 + 32 = 292; without them it drops to
    // their place at 48.
    Widget{*Distance}.At(otherSide, Edge, hasArrows ? Foot + ArrowSize + Gap : Foot);
}

void TouchControls::Bind() {
    gasBtn->onDown.Connect(*this, [this] { inputManager.SetAccelMobile(1); });
    gasBtn->onUp.Connect(*this, [this] { inputManager.SetAccelMobile(0); });
    brakeBtn->onDown.Connect(*this, [this] { inputManager.SetBrakeMobile(1); });
    brakeBtn->onUp.Connect(*this, [this] { inputManager.SetBrakeMobile(0); });
    for (Button* arrow : {leftSteerBtn, rightSteerBtn}) {
        arrow->onDown.Connect(*this, &TouchControls::Steer);
        arrow->onUp.Connect(*this, &TouchControls::Steer);
    }

    nitroBtn->SetKey(Key::Shift);
    nitroBtn->onDown.Connect(*this, [this] {
        // A release from the tap before may still be waiting for its physics step, and would
        // switch off this new press.
        releasing.Stop();
        inputManager.SetBoostMobile(true);
    });
    nitroBtn->onUp.Connect(*this, [this] { releasing = inputManager.StartSequence(ReleaseBoost()); });
}

// Both arrows are read at each press and release: right alone gives 1, left alone -1, and both or
// neither 0. Letting go of one while the other is held thus steers the other way at once.
void TouchControls::Steer() {
    inputManager.SetSteerMobile(static_cast<float>(rightSteerBtn->held() - leftSteerBtn->held()));
}

// The race reads the button in physics steps, and must not miss the shortest tap.
Sequence TouchControls::ReleaseBoost() {
    co_await WaitFixedUpdate();
    inputManager.SetBoostMobile(false);
}

void TouchControls::Update() {
    Light(*gasBtn, Input::vertical() > 0);
    Light(*brakeBtn, Input::vertical() < 0);
    Light(*leftSteerBtn, Input::horizontal() < 0);
    Light(*rightSteerBtn, Input::horizontal() > 0);
}

}  // namespace nm
