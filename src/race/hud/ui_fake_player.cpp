/*
 * Keeps a name tag over the rival's car. FillData sets what it says and which car it follows;
 * LateUpdate then projects a point over that car into the viewport and moves, scales or hides the
 * tag by it.
 */
#include "race/hud/ui_fake_player.h"

#include "core/data/race_setup.h"
#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "race/hud/hud_kit.h"

namespace nm {
namespace {

constexpr float HeightOverRoad = 1.7f;  // metres

// Metres from the camera.
constexpr float Nearest = 3;
constexpr float FullSizeUpTo = 12;
constexpr float SmallestFrom = 80;
constexpr float SmallestScale = 0.6f;  // of its size

}  // namespace

UIFakePlayer::UIFakePlayer() {
    const auto plate = AddPanel(*this, "tag", Looks::Edged(Looks::Rounded(Looks::Glass, 12), Theme::Red, 3));
    tag = plate.At(Anchor::Bottom, 0, 14).Height(52).AsRow(10).Padding(14, 0, 18, 0).Hidden();
    tag->rectTransform().turnCenter = {0.5f, 0};
    avatar = AddImage(plate, "avatar").Sized(40);
    displayName = AddText(plate, "displayName", "", Type::Number).FontSize(30);
    AddImage(plate, "pointer", Sprite::Icon("menu-down")).Floating().Bottom(-32).Sized(56).Tinted(Theme::Red);
}

void UIFakePlayer::FillData(const FakeInfor& rival, const Transform& rivalCar) {
    avatar->SetSprite(rival.aiPlayerFlag);
    displayName->SetText(ToUpper(rival.aiPlayerName));
    car = rivalCar;
}

void UIFakePlayer::LateUpdate() {
    if (!car || !Camera::main()) return;
    const Vec3 seen = Camera::main()->WorldToViewport(car->position() + Axis::Up * HeightOverRoad);
    // The depth test also drops a car behind the camera.
    tag->SetActive(seen.z > Nearest && Rect{Vec2{0}, Vec2{1}}.Contains(Vec2{seen}));
    // The viewport runs from 0 to 1 as anchors do, so the point serves as the anchor without a
    // conversion to canvas units.
    tag->rectTransform().anchorMin = tag->rectTransform().anchorMax = Vec2{seen};
    // At 46 metres, halfway from 12 to 80, the scale is 0.8.
    tag->transform().SetLocalScale(Lerp(1, SmallestScale, InverseLerp(FullSizeUpTo, SmallestFrom, seen.z)));
}

}  // namespace nm
