/*
 * Announces an unlocked car or game mode, then leads on to the garage. PrepareShow must come
 * before the show, because it sets isUnlockCar, which picks the branch in each later step. A car
 * flips in and waits for a claim or for its time to run out. A mode flies in with a trail, its
 * texts follow, and it leaves by itself. Both end in ContinueInGarage and differ in what they do
 * on arrival.
 */
#include "meta/rewards/pop_unlock.h"

#include "core/audio/sound_fx.h"
#include "engine/tween/tweens.h"
#include "flow/route_controller.h"
#include "flow/steps/garage_entry.h"
#include "flow/ui_manager.h"
#include "garage/showroom/garage_controler.h"
#include "meta/common/flourishes.h"

namespace nm {
namespace {

constexpr const char* ModePictures[]{"mode_endless", "mode_dual", "mode_police"};
constexpr float TimeCountDownUnlockCar = 9;
constexpr float TimeCountDownUnlockMode = 2.5f;

constexpr float FlightSeconds = 1;
constexpr float FlightTurns = 3;
constexpr float StartScale = 3;
constexpr float TrailAlpha = 0.5f;
constexpr float TrailSeconds = 0.5f;

}  // namespace

PopUnlock::PopUnlock() {
    fadesHome = false;
    UseContent(*view.contentAnim);
    view.btnClaimCar->onClick.Connect(*this, &PopUnlock::OnClaimCar);
}

void PopUnlock::PrepareShow(bool unlocksCar, const Sprite& thumbCar, int indexSpriteMode, const std::string& nameMode) {
    isUnlockCar = unlocksCar;
    view.UnlockCar->SetActive(isUnlockCar);
    view.UnlockMode->SetActive(!isUnlockCar);
    // The mode's parts stay untouched for a car, since their parent is inactive.
    if (isUnlockCar) return view.imageCar->SetSprite(thumbCar);

    // The index counts from 1 and is clamped to the table: 0 gives mode_endless, 2 gives mode_dual
    // and 7 gives mode_police.
    const int picture = std::clamp<int>(indexSpriteMode, 1, std::size(ModePictures));
    view.imageMode->SetSprite(Sprite::Svg(ModePictures[picture - 1]));
    view.nameMode->SetText(nameMode);
    view.nameModeBlur->SetText(nameMode);
    // Sets the start of the flight at once, so the picture does not appear in its final place
    // before FlyModeIn runs.
    PlaceMode(0);
}

void PopUnlock::ShowStart() {
    SoundFX::superCarSnd();
    if (!isUnlockCar) return;
    TurnFaceDown(view.imageCar->transform());
    FlipIn(*this, view.imageCar->transform()).OnComplete([this] {
        UIManager::BoomAnim(&view.imageCar->rectTransform());
    });
}

void PopUnlock::ShowCompleted() {
    StartSequence(isUnlockCar ? CountDown() : FlyModeIn());
}

// The closing wait starts only after the flight and both texts, so the mode is on show for 1 s,
// plus the two text times, plus 2.5 s.
Sequence PopUnlock::FlyModeIn() {
    const Tween flight = Tweens::Progress(*this, FlightSeconds, [this](float progress) {
        PlaceMode(progress);
        LeaveTrail();
    });
    co_await WaitFor(flight.SetEase(Ease::OutCubic));
    Thump();
    UIManager::BoomAnim(&view.imageMode->rectTransform());
    for (UIAnimPopup* text : {view.animTextUnlockMode1, view.animTextUnlockMode2}) {
        text->AnimIn();
        co_await WaitRealSeconds(text->timeAnim);
    }
    co_await CountDown();
}

// From just beyond the right edge to its place.
void PopUnlock::PlaceMode(float progress) {
    // Half the popup plus half the enlarged picture. With widths of 1920 and 400 it is (1920 +
    // 1200) / 2 = 1560, which puts the picture's left edge at 960, exactly the right edge of the
    // popup.
    const float startX = (rectTransform().size().x + view.imageMode->rectTransform().size().x * StartScale) / 2;
    Transform& picture = view.imageMode->transform();
    picture.SetLocalPosition({Lerp(startX, 0, progress), 0, 0});
    picture.SetLocalScale(Lerp(StartScale, 1, progress));
    // Whole turns, 3 * 360 = 1080 degrees, so the picture ends facing forward.
    picture.SetLocalEulerAngles({0, FlightTurns * 360 * progress, 0});
}

// Called after PlaceMode at each step of the flight, so the copy has the current pose. Each copy
// fades from 0.5 to 0 in half a second and then destroys itself, which keeps the trail short.
void PopUnlock::LeaveTrail() {
    Image& copy = *view.imageMode->gameObject().Copy(*view.trail).GetComponent<Image>();
    copy.SetAlpha(TrailAlpha);
    Tweens::Fade(copy, copy, 0, TrailSeconds).OnComplete([&copy] { copy.gameObject().Destroy(); });
}

// The car's wait is a time limit on a choice, ending as if the button had been pressed. For a mode
// it is the only way on from here.
Sequence PopUnlock::CountDown() {
    co_await WaitSeconds(isUnlockCar ? TimeCountDownUnlockCar : TimeCountDownUnlockMode);
    if (isUnlockCar) {
        OnClaimCar();
    } else {
        OnUnlockMode();
    }
}

void PopUnlock::OnClaimCar() {
    ContinueInGarage([] {
        GarageControler::OnChangeCam(CustomizeType::None);
        UIManager::ShowGarage();
    });
}

void PopUnlock::OnUnlockMode() {
    ContinueInGarage(UIManager::ShowSelectLevel);
}

// The garage is prepared from the close callback, and onArrival is handed to it rather than run
// here. The callback holds its own copy of the action and does not use the popup.
void PopUnlock::ContinueInGarage(Action onArrival) {
    Close([onArrival] {
        SoundFX::noticeSnd();
        TheRoute().garage().PrepareGarage(onArrival);
    });
}

}  // namespace nm
