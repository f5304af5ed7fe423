/*
 * Drives screens, popups, toasts and small interface animations through their timing, and checks
 * the helpers that format text and the choice of graphics quality. The Screens fixture puts two
 * screens and a toast on one stack, and callbacks write words into a shared list whose order the
 * tests compare. Many tests act in the middle of a movement on purpose, so their short runs and
 * single steps matter as much as the calls. The quality tests use the plain engine fixture and
 * restart it to see what was saved.
 */
#include "core/ui/button_effects.h"
#include "core/ui/camera_render_manager.h"
#include "core/ui/color_extend.h"
#include "core/ui/helpers.h"
#include "core/ui/kit/kit.h"
#include "core/ui/quality_manager.h"
#include "core/ui/screen_stack.h"
#include "core/ui/text_extension.h"
#include "core/ui/ui_anim.h"
#include "core/ui/ui_anim_popup.h"
#include "core/ui/ui_toast.h"
#include "core/ui/ui_tool_tip.h"
#include "engine/base/time.h"
#include "engine/platform/preferences.h"
#include "engine/render/facing_renderer.h"
#include "engine/render/renderer.h"
#include "support/ui_test.h"

namespace nm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The stack finds a screen by its type, as in ShowPopup<Home>, so two screens need two types even
// though neither adds anything.
class Home : public PopupBase {};
class Shop : public PopupBase {};

// The stack is declared first because the screens, the toast and the popup layer are all
// initialised from it, in the order of declaration.
class Screens : public WithFingers<> {
protected:
    // Makes a callback that appends its word to notes, so one comparison checks which callbacks
    // ran, how often and in what order.
    Action Note(const char* word) {
        return [this, word] { notes.push_back(word); };
    }
    // Asks whether the object is active, which is a separate question from isShow, the screen's
    // own account of itself.
    static bool IsUp(const PopupBase& screen) { return screen.gameObject().activeSelf(); }

    ScreenStack& ui = Spawn<ScreenStack>();
    Home& home = ui.AddScreen<Home>(UiLayer::Screens);
    Shop& shop = ui.AddScreen<Shop>(UiLayer::Screens);
    UIToast& toast = ui.AddScreen<UIToast>(UiLayer::Toast);
    GameObject& layer = ui.layer(UiLayer::Popups);
    std::vector<std::string> notes;
};

TEST_F(Screens, CallbacksComeInOrderEvenWhileTheGameStandsStill) {
    // Screens have to move in real time, since menus also open over a game that is paused.
    Time::SetScale(0);
    home.onShowStart.Connect(home, Note("start listener"));
    home.onHideCompleted.Connect(home, Note("hidden listener"));
    home.Show(Note("start"), Note("shown"), Note("hidden"));
    EXPECT_EQ(home.name(), "Home");
    // No frame has run yet, so the screen stands at the start of its slide, one canvas height of
    // 1080 below its place.
    EXPECT_NEAR(home.rectTransform().anchoredPosition().y, -1080, 0.01f);
    Run(0.2f);
    // The slide is still under way at 0.2 seconds and over by 0.3, so "shown" must be missing
    // here.
    EXPECT_THAT(notes, ElementsAre("start", "start listener"));
    Run(0.1f);
    EXPECT_EQ(home.rectTransform().anchoredPosition(), Vec2{0});
    home.Hide(Note("hide's own"));
    Run(0.2f);
    // On hiding, the callback given to Show comes first, then the listeners, then the callback
    // given to Hide.
    EXPECT_THAT(notes, ElementsAre("start", "start listener", "shown", "hidden", "hidden listener", "hide's own"));
    EXPECT_FALSE(IsUp(home) || home.isShow());
}

TEST_F(Screens, AMovingScreenIgnoresRequestsAndTaps) {
    home.UseFade();
    const auto button = AddButton(home, "button", ButtonKind::Primary, "GO");
    button->onClick.Connect(home, Note("tap"));
    // Only the hidden callback is given here. The later Show replaces it, so "replaced" must never
    // be noted.
    home.Show(nullptr, nullptr, Note("replaced"));
    // Two frames leave the fade unfinished, so the hide, the show and the tap below all meet a
    // moving screen and are dropped along with their callbacks.
    Step(2);
    home.Hide(Note("hide"));
    home.Show(Note("show"));
    Tap(*button);
    Run(1);
    EXPECT_TRUE(home.isShow());
    // The screen is already up and stays so, but this call still replaces the callbacks of the
    // first one.
    home.Show();
    Run(1);
    home.Hide();
    // The hide has just begun, so the button no longer takes taps although it can still be seen.
    Tap(*button);
    Run(1);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Screens, AShowWhileThePanelGoesOutIsIgnoredAndTheScreenEndsHidden) {
    UIAnimPopup& panel = AddGroup(home, "panel").Sized(400).Add<UIAnimPopup>();
    // The panel plays its entrance whenever it is enabled, and so comes in along with the screen
    // each time.
    panel.playonEnable = true;
    home.Show();
    Run(1);
    // The panel goes out first and the screen is hidden after it. Until then both a show and a
    // second close are ignored, so neither of their callbacks runs.
    home.HideAfter(panel, Note("panel out"));
    Run(0.05f);
    home.Show(Note("shown"));
    home.HideAfter(panel, Note("second close"));
    Run(1);
    EXPECT_FALSE(IsUp(home));
    home.Show(Note("shown"));
    Run(1);
    EXPECT_TRUE(IsUp(home));
    // "shown" appears once, from the show made after the screen was fully hidden.
    EXPECT_THAT(notes, ElementsAre("panel out", "shown"));
}

TEST_F(Screens, OfReplacementsInQuickSuccessionTheLastHolds) {
    ScreenStack::ShowPopup<Home>();
    // Two frames are too few for Home to finish coming in, so its replacement has to deal with a
    // screen in motion.
    Step(2);
    ScreenStack::ShowPopup<Shop>();
    Run(1);
    EXPECT_FALSE(home.isShow()) << "it was still coming in";

    // Now Shop is up and starts to leave for Home, but is asked for again two frames later, before
    // it has gone.
    ScreenStack::ShowPopup<Home>();
    Step(2);
    ScreenStack::ShowPopup<Shop>();
    Run(1);
    EXPECT_FALSE(home.isShow());
    EXPECT_TRUE(ScreenStack::GetUI<Shop>()->isShow()) << "it was still going out";
}

TEST_F(Screens, AReplacingShowHidesAllButTheStaticAndTheStackLeadsBack) {
    UIToast::Toast("hello", true, ToastType::MuteSound, false, false);
    // Shop is shown twice in a row. The repeat adds no entry, so three shows leave a stack of two.
    for (const auto show :
         {&ScreenStack::ShowPopup<Home>, &ScreenStack::ShowPopup<Shop>, &ScreenStack::ShowPopup<Shop>}) {
        show({});
        Run(0.5f);
    }
    EXPECT_TRUE(!IsUp(home) && IsUp(shop) && IsUp(toast));
    EXPECT_EQ(ui.PopupStack().size(), 2u);

    // The first hide leads from Shop back to Home, the second takes Home away, and the third finds
    // nothing to hide and does not call back. That is why "hidden" is noted only twice.
    for (const bool homeIsBack : {true, false, false}) {
        ScreenStack::HidePopup(Note("hidden"), true);
        Run(0.6f);
        EXPECT_EQ(IsUp(home), homeIsBack);
    }
    EXPECT_THAT(notes, ElementsAre("hidden", "hidden"));
}

TEST_F(Screens, ACoveringShowComesAFrameLaterOnTopAndAToastDoesNotCancelIt) {
    ScreenStack::ShowPopup<Shop>();
    Run(0.5f);
    ScreenStack::ShowPopup<Home>({.hideAll = false});
    UIToast::Toast("hello", true, ToastType::MuteSound);
    // A covering show waits for the next frame, so nothing is up yet right after the call, and the
    // toast above falls into that gap.
    EXPECT_FALSE(IsUp(home));
    Run(0.5f);
    EXPECT_TRUE(IsUp(home) && IsUp(shop));
    // A higher sibling index is drawn later, so Home lies over Shop.
    EXPECT_GT(home.gameObject().siblingIndex(), shop.gameObject().siblingIndex());
    // The covering show leaves the stack at the one entry that Shop made.
    EXPECT_EQ(ui.PopupStack().size(), 1u);
}

// A race that a lesson slows or stops keeps a toast up no longer than a menu does.
TEST_F(Screens, AToastHidesThreeRealSecondsAfterTheLastOne) {
    UIToast::Toast("first", true, ToastType::MuteSound);
    Run(1);
    Time::SetScale(0);
    UIToast::Toast("second", false, ToastType::MuteSound, true);
    // This is 3.8 seconds after the first toast but 2.8 after the second, so it is up only because
    // the second began the three seconds anew. The time scale of 0 does not hold the count back.
    Run(2.8f);
    EXPECT_THAT(VisibleTexts(), ElementsAre("second"));
    EXPECT_TRUE(Helpers::isOverUI());
    Run(0.5f);
    EXPECT_FALSE(IsUp(toast));
}

TEST_F(Screens, AToastMakesWayForATitleThatComesUpUnderItAndForReadoutsUnderAShade) {
    // The title and the readout stand at the very height where a toast comes in, so they collide
    // unless the toast moves.
    const auto title = AddText(home, "title", "STEER INTO ITS SIDE", Type::Overlay).At(Anchor::Top, 0, Theme::ToastTop);
    const auto readout =
        AddText(home, "readout", "LEVEL PROGRESS: 60%", Type::Label).At(Anchor::Top, 0, Theme::ToastTop);
    const auto shade = AddPanel(home, "shade", {.top = Theme::Ink.WithAlpha(0.7f)}).Blocking();
    // All three are hidden at first, so the toast takes its usual place before anything comes up
    // under it.
    for (GameObject* part : {&title->gameObject(), &readout->gameObject(), &shade->gameObject()})
        part->SetActive(false);
    ScreenStack::ShowPopup<Home>();
    Run(0.5f);
    UIToast::Toast("Nice!", true, ToastType::MuteSound);
    Run(0.5f);
    title->SetActive(true);
    // The toast gets two frames to notice the title and move off it.
    Step(2);
    EXPECT_THAT(UiInspection::LayoutFaults(), IsEmpty()) << "a lesson's title came up under it";

    // As a lesson shades the race's readouts, which are then out of play but can still be read.
    title->SetActive(false);
    readout->SetActive(true);
    shade->SetActive(true);
    UIToast::Toast("Nice!", true, ToastType::MuteSound);
    Run(0.5f);
    const auto bounds = [](const GameObject& object) { return RectTransform::Of(object)->canvasBounds(); };
    EXPECT_TRUE(bounds(*toast.gameObject().Find("backGround")).Intersection(bounds(readout->gameObject())).empty());
}

TEST_F(Screens, AnElementSlidesAndGrowsAndAShowOvertakesAHide) {
    UIAnimBase& anim = AddGroup(layer, "element").Sized(100).Add<UIAnimBase>();
    anim.offsetIn = {0, -200};
    anim.Show(Note("shown"));
    // Halfway through the half second the element has covered half of its offset of -200 and has
    // grown to half of its size of 100.
    Run(0.25f);
    EXPECT_NEAR(anim.rectTransform().canvasPosition().y, -100, 1);
    EXPECT_NEAR(anim.rectTransform().canvasBounds().size().x, 50, 1);
    // Hiding cuts the show short, so "shown" is dropped. The show that follows still runs to its
    // end and leaves the element active.
    anim.Hide(Note("hidden"));
    Run(0.25f);
    anim.Show(Note("shown again"));
    Run(1);
    EXPECT_THAT(notes, ElementsAre("hidden", "shown again"));
    EXPECT_TRUE(anim.gameObject().activeSelf());
}

TEST_F(Screens, APopupPanelClosesOnceAndOpensAgain) {
    const auto panel = AddNotEnoughPanel(layer);
    panel->onCancelled.Connect(*panel, Note("cancelled"));
    // The second round shows that a closed panel can be opened and cancelled again.
    for (int round = 0; round < 2; ++round) {
        panel->Show("NOT ENOUGH", "gold", Sprite::Svg("coin"));
        Run(0.5f);
        Tap(*panel->btnCancelBuyFail);
        // Escape would cancel as well, but the panel is already closing after the tap, so each
        // round notes one cancellation.
        Press(Key::Escape);
        Run(0.5f);
        EXPECT_THAT(VisibleTexts(), IsEmpty());
    }
    EXPECT_THAT(notes, ElementsAre("cancelled", "cancelled"));
}

TEST_F(Screens, AdButtonsAndTooltipsRepeatUntilTheyAreDisabled) {
    const auto element = AddGroup(layer, "element");
    const auto hint = AddGroup(element, "hint");
    element.Add<UIButtonAds>();
    hint.Add<UIAnimBase>();
    hint.Add<UIToolTip>();
    Step();
    // Hiding and activating again makes the components start their cycles over from this moment.
    element.Hidden()->SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return element->transform().localRotation() != NoRotation; }, 0.7f));
    element.Hidden()->SetActive(true);
    // Enabled again in the middle of its shake, the element has to start upright and not keep the
    // angle it had.
    EXPECT_EQ(element->transform().localRotation(), NoRotation);
    Run(2.9f);
    // The hint stands at full size for just under three seconds and is less than half as large a
    // moment later. It is counted from the last time it was enabled.
    EXPECT_EQ(hint->transform().localScale().x, 1);
    Run(0.2f);
    EXPECT_LT(hint->transform().localScale().x, 0.5f);
}

TEST_F(Screens, ALaterCountTakesOverAndAHiddenTextJustGetsTheNumber) {
    const auto text = AddText(layer, "text", "");
    TextExtension::DONumber(text, 0, 10, 1, "#0", Note("first"));
    Run(0.5f);
    // The second count takes over halfway through the first, whose callback then never runs. Its
    // target has more digits than a float can hold, since whole numbers are exact there only up to
    // 16,777,216.
    TextExtension::DONumber(text, 10, 123'456'789, 1, "#0", Note("second"));
    Run(2);
    EXPECT_EQ(text->text(), "123456789");
    // A hidden text is set to its final number at once, with nothing to animate and no callback.
    TextExtension::DONumber(text.Hidden(), 0, 2.5, 1, "0.0", Note("hidden"));
    EXPECT_EQ(text->text(), "2.5");
    Run(2);
    EXPECT_THAT(notes, ElementsAre("second"));
}

TEST(UiTexts, TimesDistancesAndColours) {
    const TimeSpan span = TimeSpan::FromSeconds(26 * 3600 + 184);
    // Race times are cut, not rounded: 65.437 gives 05.43. Countdowns round up, so half a second
    // less than 26:03:04 still reads the same and 0.01 seconds reads as one, while a negative span
    // stops at zero. From 100 hours on, days are split off: 100 hours are 4 days and 4 hours.
    const std::pair<std::string, const char*> cases[]{
        {Helpers::FormatSeconds(65.437f), "01:05.43"},
        {Helpers::FormatSecondsUI(65.437f), "01:05"},
        {Helpers::FormatSecondsForProfile(3725.9f), "01h 02m 05s"},
        {Helpers::FormatTimeSpanToHour(span), "26:03:04"},
        {Helpers::FormatTimeSpanToHour(span - TimeSpan::FromSeconds(0.5), ": "), "26: 03: 04"},
        {Helpers::FormatTimeSpanToHour(TimeSpan::FromSeconds(0.01)), "00:00:01"},
        {Helpers::FormatTimeSpanToHour(TimeSpan{} - span), "00:00:00"},
        {Helpers::FormatTimeSpanToHour(TimeSpan::FromSeconds(100 * 3600 - 1)), "99:59:59"},
        {Helpers::FormatTimeSpanToHour(TimeSpan::FromSeconds(100 * 3600)), "4d 04:00:00"},
        {Helpers::FormatTimeSpanToHour(TimeSpan::FromDays(12) + TimeSpan::FromSeconds(4 * 3600 + 687)), "12d 04:11:27"},
        {Helpers::FormatDistance(1.5f), "01.50km"},
        {Helpers::FormatHighSpeed(2.25f), "2.2 sec"},
        {Helpers::FormatHighSpeed(3), "3 sec"},
        {ColorExtend::ConvertStringColor("abc", {1, 0, 0, 0.5f}), "<color=#FF0000FF>abc</color>"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

using GraphicsQuality = EngineTest;

TEST_F(GraphicsQuality, TheChosenLevelAppliesBeforeTheFirstFrameOfTheNextRun) {
    Spawn<QualityManager>();
    QualityManager::SetQuality(Quality::High);
    Restart();
    // The level is changed behind the manager's back, so the 2 below, which is High, can only come
    // from the saved choice. No frame runs before the check.
    Renderer::SetQualityLevel(0);
    Spawn<QualityManager>();
    EXPECT_EQ(Renderer::qualityLevel(), 2);

    // A stored number beyond the last level must not be used as it is, and ends as Ultra.
    Preferences::SetInt("GraphicManager", 7);
    Restart();
    Spawn<QualityManager>();
    EXPECT_EQ(QualityManager::quality(), Quality::Ultra);
}

TEST_F(GraphicsQuality, AFlareGoesOutBeyondItsReachOnlyInTheCurvedWorld) {
    auto& camera = Spawn<Camera>();
    auto& culling = camera.gameObject().AddComponent<CameraRenderManager>();
    culling.camLength[static_cast<size_t>(Layer::Middle)] = 20;
    auto& flare = Spawn<LensFlare>();
    flare.gameObject().AddComponent<LenFlareController>();
    // With the curved world on, the flare's reach ends between 69 and 71. At the same 71 without
    // the curve it stays lit.
    for (const auto& [curved, z, brightness] : {std::tuple{true, 69, 1}, {true, 71, 0}, {false, 71, 1}}) {
        culling.SetUseCurved(curved);
        flare.transform().SetPosition({0, 0, z});
        Step();
        EXPECT_EQ(flare.brightness, brightness) << z;
    }
    // The distances set on the component have to reach the camera unchanged, whichever mode came
    // last.
    EXPECT_EQ(camera.layerCullDistances, culling.camLength);
}

TEST_F(GraphicsQuality, TheFirstRunPicksByMemory) {
    // On Android main memory decides: 2049 is enough for Normal with little video memory, and 2048
    // is Low even with 1024 of it. Elsewhere video memory sets the limit as well, so 65536 of main
    // memory with 256 of video memory gives only Normal, and with 128 only Low.
    const std::tuple<bool, int, int, Quality> cases[]{
        {true, 4096, 1024, Quality::High},    {true, 3072, 1024, Quality::Normal}, {true, 2049, 256, Quality::Normal},
        {true, 2048, 1024, Quality::Low},     {false, 4096, 512, Quality::High},   {false, 2048, 256, Quality::Normal},
        {false, 65536, 256, Quality::Normal}, {false, 65536, 128, Quality::Low},
    };
    for (const auto& [android, ram, vram, expected] : cases) {
        EXPECT_EQ(QualityManager::QualityFor(android, ram, vram), expected) << android << " " << ram << " " << vram;
    }
}

}  // namespace
}  // namespace nm
