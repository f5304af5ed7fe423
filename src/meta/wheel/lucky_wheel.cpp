/*
 * Draws the wheel and moves it, while the rules of the spin stay in WheelTurn. Build paints the
 * face and hangs the sectors on it, SetSector fills them, and SpinTo starts a turn. Update then
 * carries it on each frame, with the ticking pointer and the running lamps, until onStopped is
 * emitted. Angles grow anticlockwise from the top throughout, so the painted face, the sectors'
 * contents and the pointer's reading agree.
 */
#include "meta/wheel/lucky_wheel.h"

#include "core/audio/sound_manager.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "meta/common/flourishes.h"

namespace nm {
namespace {

constexpr float FaceDiameter = LuckyWheel::Diameter * 0.86f;
// The sectors' contents were laid out on a wheel 900 across.
constexpr float SectorScale = LuckyWheel::Diameter / 900;
constexpr int FacePixels = 1024;
constexpr Color SectorColors[]{Color::Hex(0x2E6BFF), Color::Hex(0xF0329B), Color::Hex(0x8A3DF5), Color::Hex(0xFF7A14),
                               Color::Hex(0x12B8E0), Color::Hex(0xF02D4B), Color::Hex(0x35BE3A), Color::Hex(0x5B3FE8)};
constexpr Color SpokeColor = Color::Hex(0xFFE58A);

// As the rim's drawing has them.
constexpr int LampCount = 24;
constexpr float LampRadius = LuckyWheel::Diameter * 234 / 512;
constexpr float IdleLampsPerSecond = 4;
constexpr float SpinLampsPerSecond = 16;
// LampCount must be a multiple of this, as 24 is, or the chase would show a seam between the last
// lamp and the first.
constexpr int LampsPerWave = 4;

constexpr float KickDegrees = 24;
constexpr float KickLag = 0.08f;
constexpr float FlashSeconds = 0.12f;

Vec2 OnCircle(float degreesAnticlockwise, float radius) {
    // 0 degrees gives (0, radius), the top, and 90 gives (-radius, 0), the left.
    return Vec2{-std::sin(degreesAnticlockwise * DegToRad), std::cos(degreesAnticlockwise * DegToRad)} * radius;
}

// Sector 0 is at the top. Each is deep at the hub, bright toward the rim, and shaded along its spokes.
TexturePtr FaceTexture(int count) {
    const float width = 2 * Pi / static_cast<float>(count);
    return Texture::Painted(Size{FacePixels}, [=](Vec2 uv) {
        const Vec2 point = (uv - 0.5f) * 2.f;
        const float radius = glm::length(point);
        // The half puts the middle of sector 0, not its edge, at the top. With 8 sectors the left
        // side gives 2.5, so sector 2; the right side gives -1.5, which Repeat brings to 6.5, so
        // sector 6.
        const float place = Repeat(std::atan2(-point.x, -point.y) / width + 0.5f, static_cast<float>(count));
        // The share of a sector left to its nearer edge becomes a length along the arc, so spokes
        // stay equally thick from hub to rim.
        const float toSpoke = (0.5f - std::abs(place - std::floor(place) - 0.5f)) * width * radius;

        const Color own = SectorColors[static_cast<size_t>(place) % std::size(SectorColors)];
        Color color = own.Shaded(Lerp(0.42f, 1, SmoothStep(0.1f, 0.8f, radius)));
        color = color.Shaded(Lerp(0.72f, 1, SmoothStep(0, 0.05f, toSpoke)));
        color = Lerp(SpokeColor, color, SmoothStep(0.005f, 0.009f, toSpoke));
        color = color.Shaded(Lerp(1, 0.55f, SmoothStep(0.9f, 1, radius)));
        return color.WithAlpha(1 - SmoothStep(0.99f, 1, radius));
    });
}

}  // namespace

LuckyWheel::LuckyWheel() {
    AddShine(*this, "shine", Color::Hex(0xB070FF)).Sized(Diameter * 1.5f);
    Circle = AddImage(*this, "Circle").Sized(FaceDiameter);
    winnerLight = AddGlow(*this, "winnerLight", Colors::White.WithAlpha(0)).Sized(420, 520).CenterY(250);
    AddImage(*this, "gloss", Sprite::Svg("wheel_gloss")).Sized(FaceDiameter);
    AddImage(*this, "rim", Sprite::Svg("wheel_rim"));
    for (int i = 0; i < LampCount; ++i) {
        // The minus sign numbers the lamps clockwise, which is the way the chase runs.
        const Vec2 at = OnCircle(-360.f * static_cast<float>(i) / LampCount, LampRadius);
        lamps.push_back(AddGlow(*this, "lamp", Color::Hex(0xFFE9A0)).Sized(104).At(Anchor::Center, at.x, at.y));
    }
    AddImage(*this, "hub", Sprite::Svg("wheel_hub")).Sized(160);
    pointer = AddImage(*this, "pointer", Sprite::Svg("wheel_pointer")).Sized(150).Top(-50);
    pointer->rectTransform().turnCenter = {0.5f, 0.67f};
}

// Needs at least one sector and must come before SetSector and sectorAtPointer, which index the
// sectors or divide by their count.
void LuckyWheel::Build(int sectorCount) {
    constexpr PanelStyle Peg = Looks::Edged(Looks::Rounded(Looks::Amber), Color::Hex(0xA85A00), 2);
    Circle->SetSprite(FaceTexture(sectorCount));
    sectors.resize(sectorCount);
    float angle = 0;
    for (Sector& sector : sectors) {
        const auto item = AddGroup(Circle, "sector").Turned(angle);
        constexpr float S = SectorScale;
        sector.value = AddText(item, "value", "", Type::Overlay).Sized(200 * S, 64 * S).CenterY(305 * S);
        sector.icon = AddImage(item, "icon").Sized(124 * S).CenterY(208 * S);
        sector.caption = AddText(item, "caption", "", Type::Overlay).FontSize(24).Sized(96 * S, 30).CenterY(128 * S);
        // Half a sector past its middle is the border to the next, so the pegs stand on the
        // spokes.
        const Vec2 peg = OnCircle(angle + sectorAngle() / 2, FaceDiameter / 2 - 28);
        AddPanel(Circle, "peg", Peg).Sized(22).At(Anchor::Center, peg.x, peg.y);
        angle += sectorAngle();
    }
}

void LuckyWheel::SetSector(int index, const Sprite& icon, const std::string& caption, const std::string& value,
                           Color color, bool isName) {
    constexpr float AmountSize = 56 * SectorScale;
    constexpr float NameSize = 34 * SectorScale;
    const Sector& sector = sectors[index];
    sector.icon->SetSprite(icon);
    sector.caption->SetText(caption);
    sector.value->SetText(value);
    sector.value->SetFontSize(isName ? NameSize : AmountSize);
    sector.value->SetColor(isName ? Colors::White : color);
}

void LuckyWheel::SpinTo(int index) {
    turn.Start(static_cast<float>(index) * sectorAngle());
}

int LuckyWheel::sectorAtPointer() const {
    // Negating the angle tells which part of the face has come to the top. With 8 sectors of 45
    // degrees, -1935 becomes 135, sector 3; 350 rounds up to 8, and the remainder brings it back
    // to 0.
    return RoundToInt(Repeat(-turn.angle(), 360) / sectorAngle()) % static_cast<int>(sectors.size());
}

void LuckyWheel::Update() {
    const float delta = Time::unscaledDelta();
    // The pointer and lamps run on unscaled time, but the wheel itself on scaled time.
    kick *= 1 - Damping(KickLag, delta);
    if (turning()) Turn(Time::delta());
    pointer->transform().SetLocalEulerAngles({0, 0, kick});
    LightLamps(delta);
}

void LuckyWheel::Turn(float delta) {
    const int before = sectorAtPointer();
    turn.Advance(delta);
    Circle->transform().SetLocalEulerAngles({0, 0, turn.angle()});
    // The rounded sector changes as a peg passes the top. However many pass within one frame,
    // there is one tick, and the kick is set afresh rather than added up.
    if (sectorAtPointer() != before) {
        kick = KickDegrees;
        SoundManager::PlayTemp(SoundManager::FindClip("sfx_wheel_tick"));
    }
    // The rest runs once per spin, on the frame that reaches the end, since Update stops calling
    // Turn after it.
    if (turning()) return;
    // Six legs of 0.12 seconds make three flashes, and the even number brings the light back to
    // unseen.
    Tweens::Fade(*this, *winnerLight, 0.9f, FlashSeconds).SetLoops(6, LoopType::Yoyo);
    onStopped.Emit();
}

void LuckyWheel::LightLamps(float delta) {
    chase = Repeat(chase + delta * (turning() ? SpinLampsPerSecond : IdleLampsPerSecond), LampsPerWave);
    for (int i = 0; i < LampCount; ++i) {
        // The share of a wave since the lamp was last lit. At a chase of 2.5, lamp 2 has 0.125 and
        // is still bright, while lamp 3, next in turn, has 0.875 and is nearly out.
        const float sinceLit = Repeat(chase - static_cast<float>(i), LampsPerWave) / LampsPerWave;
        lamps[i]->SetAlpha(Lerp(1, 0.1f, sinceLit));
    }
}

}  // namespace nm
