// The sequences of TutorialManager: which buttons each points at, and what pressing them does.

#include "core/audio/sound_fx.h"
#include "engine/ui/button.h"
#include "flow/route_controller.h"
#include "flow/steps/race_launch.h"
#include "flow/ui_manager.h"
#include "garage/customize/upgrade_lesson_screen.h"
#include "garage/showroom/garage_controler.h"
#include "tutorials/tutorial_manager.h"

namespace nm {
namespace {

// Three steps share it: the tab opened, the cell pointed at and the paint picked must agree.
constexpr int ColorID = 8;
constexpr float SpoilerShowTime = 2;  // seconds

// Finds an element of a screen by their names, when the step comes.
std::function<RectTransform*()> ButtonOf(const char* screen, const char* name) {
    // The pointers are kept, not the text, so the names must outlive the sequence, as literals do.
    // A null result makes the manager hide itself when it comes to point at the button.
    return [screen, name]() -> RectTransform* {
        const GameObject* button = UIManager::FindElement(screen, name);
        return button ? RectTransform::Of(*button) : nullptr;
    };
}

// Does what tapping that button does.
Action PressOf(const char* screen, const char* name) {
    // Emits the real button's onClick, so its own handlers run. Where the element or its Button is
    // missing, the press does nothing.
    return [screen, name] {
        const GameObject* element = UIManager::FindElement(screen, name);
        if (Button* button = element ? element->GetComponent<Button>() : nullptr) button->onClick.Emit();
    };
}

// The result is dereferenced unchecked, so the screen has to be there. The steps call this inside
// their lambdas, when they are reached, and not while the sequence is being built.
UpgradeLessonScreen& customize() {
    return *UIManager::GetUI<UpgradeLessonScreen>();
}

}  // namespace

void TutorialManager::TutorialRaceFirstOpen() {
    // Starts the race directly, without going through the click of btnRace.
    const auto race = [] { TheRoute().launch().OnReset(true); };
    Begin(TutorialID::RaceFirstOpen, {{ButtonOf("UIHome", "btnRace"), "Let's hit the road!", race}});
}

void TutorialManager::TutorialSpin() {
    Begin(TutorialID::UseSpin, {
                                   {ButtonOf("UIHome", "btnSpin"), "Try the lucky wheel", PressOf("UIHome", "btnSpin")},
                                   {ButtonOf("PopSpin", "btnSpin"), "Give it a spin!", PressOf("PopSpin", "btnSpin")},
                               });
}

void TutorialManager::TutorialUpgrade() {
    // These two buttons come from the screen itself and not by name. Both belong to the customize
    // screen, which the first two presses open.
    const auto powerCard = [] { return &customize().powerUpgradeButton(); };
    const auto colorCell = [] { return &customize().paintCell(ColorID); };
    Begin(TutorialID::Upgrade,
          {
              {ButtonOf("UIHome", "btnGarage"), "Open your garage", PressOf("UIHome", "btnGarage")},
              {ButtonOf("UIGarage", "btnCustomize"), "Time for a tune-up", PressOf("UIGarage", "btnCustomize")},
              {powerCard, "More power, more speed", [] { customize().UpgradePower(); }},
              {ButtonOf("UICustomize", "tabColor"), "Now for some fresh paint",
               [] { customize().OpenPaintTab(ColorID); }},
              {colorCell, "Try this one", [] { customize().PickPaint(ColorID); }},
              {ButtonOf("UICustomize", "btnBuy"), "Make it yours", PressOf("UICustomize", "btnBuy")},
          });
}

void TutorialManager::TutorialClaimSpoiler(RectTransform& spoilerBtn, int /*id*/) {
    const Ref<RectTransform> spoiler = spoilerBtn;
    // Read when the step comes, so _tempBodyKit may be set after Begin. Without one, the step
    // points at the spoiler button a second time.
    const auto bodyKit = [this, spoiler] { return _tempBodyKit ? _tempBodyKit.get() : spoiler.get(); };
    const auto claim = [this] {
        if (_tempBodyKit) SoundFX::upgradeAndBuySnd();
        GarageControler::OnBuyItem();
        // Runs on the manager itself, which therefore has to stay active until the wait is over.
        StartSequence(DoAutoHide(SpoilerShowTime));
    };
    // The empty third step keeps the manager alive after the claim. The count goes from 3 to 2 to
    // 1, so OnClick calls claim, finds no button to show, and leaves the hiding to DoAutoHide two
    // seconds later. With two steps the count would reach 0, and the manager would hide before
    // claim ran.
    Begin(TutorialID::ClaimSpoiler, {
                                        {[spoiler] { return spoiler.get(); }, "Look at the spoilers"},
                                        {bodyKit, "Claim this one", claim},
                                        {},
                                    });
}

}  // namespace nm
