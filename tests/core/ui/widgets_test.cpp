/*
 * Builds small interfaces from the kit and checks their layout, input and drawing, the latter by
 * comparing screenshots and counting what is painted into the atlas. Fingers are given in screen
 * pixels while bounds are in canvas units, measured from the middle of the canvas with y upwards.
 * The fixture fixes the screen size, which ties the two together at 1.5 units per pixel. The
 * painting tests compare counters before and after, so what happens between two readings has to
 * stay exactly as it is.
 */
#include <chrono>
#include <thread>

#include "core/ui/canvas_scale.h"
#include "core/ui/kit/kit.h"
#include "engine/platform/screen.h"
#include "engine/render/builtin_textures.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_overlay.h"
#include "engine/ui/floating_numbers.h"
#include "engine/ui/text_bitmap.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_rehearsal.h"
#include "support/ui_test.h"

namespace nm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Phase = Touch::Phase;

class Widgets : public WithFingers<> {
protected:
    // At 1280 by 720 the canvas is 1920 by 1080, and the numbers in the tests below rest on that
    // ratio.
    Widgets() { Screen::SetSize({1280, 720}); }

    // All buttons made here add to the same count, so a test can also show that none of several
    // was clicked.
    Widget<LabelButton> AddCountingButton(Parent parent, const char* name = "button") {
        const auto button = AddButton(parent, name, ButtonKind::Normal, "GO").Width(200);
        button->onClick.Connect(*button, [this] { ++clicks; });
        return button;
    }

    template <class T>
    static void ExpectBounds(const Widget<T>& widget, Vec2 min, Vec2 max) {
        // The distances of both corners are added, so the two together may be off by at most 0.01
        // units.
        const Rect bounds = widget.rectTransform().canvasBounds();
        EXPECT_LT(glm::distance(bounds.min, min) + glm::distance(bounds.max, max), 0.01f)
            << widget->name() << " is " << bounds.min.x << "," << bounds.min.y << " to " << bounds.max.x << ","
            << bounds.max.y;
    }

    GameObject& root = Spawn<CanvasScale>().gameObject();
    int clicks = 0;
};

TEST_F(Widgets, PinnedElementsFollowTheShapeOfTheScreen) {
    const auto corner = AddGroup(root, "corner").At(Anchor::TopRight, 40, 20).Sized(100, 50);
    // The second value is half the canvas. It is never narrower than 1920 nor lower than 1080: a
    // wide 2400 by 1080 screen gets more width, and 1024 by 768 gets more height, 1920 by 1440.
    const std::pair<Size, Vec2> cases[]{
        {{1280, 720}, {960, 540}}, {{2400, 1080}, {1200, 540}}, {{1024, 768}, {960, 720}}};
    for (const auto& [screen, half] : cases) {
        Screen::SetSize(screen);
        Step();
        // The element is 100 by 50 and lies 40 and 20 in from the corner, so its far edges are 140
        // and 70 away.
        ExpectBounds(corner, half - Vec2{140, 70}, half - Vec2{40, 20});
    }
}

TEST_F(Widgets, ARowSharesWhatIsLeftAndSkipsHiddenChildren) {
    // Padding leaves 620 of the 640. The fixed child takes 100 and two gaps take 20, so 500 remain
    // to be shared one to four, as 100 and 400. The hidden child takes neither width nor a gap.
    const auto row = AddRow(root, "row", 10).Sized(640, 100).Padding(10);
    const auto fixed = AddGroup(row, "fixed").Width(100);
    AddGroup(row, "hidden").Width(300).Hidden();
    const auto one = AddGroup(row, "one");
    const auto four = AddGroup(row, "four").Flex(4).Top().Height(20);
    ExpectBounds(fixed, {-310, -40}, {-210, 40});
    ExpectBounds(one, {-200, -40}, {-100, 40});
    ExpectBounds(four, {-90, 20}, {310, 40});
}

TEST_F(Widgets, AGridFillsRowByRowAndMakesItsListAsLongAsItIs) {
    // Two columns with gaps of 20 and a margin of 10 make cells 200 wide in a list of 440. Two
    // rows need 10 + 100 + 20 + 100 + 10 = 240, which is 40 more than the list's height and so the
    // farthest it scrolls.
    const auto list = AddScrollGrid(root, "list", 2, 100, 20).Sized(440, 200);
    for (int i = 0; i < 2; ++i) AddGroup(list, "cell");
    ExpectBounds(AddGroup(list, "third"), {-210, -130}, {-10, -30});
    EXPECT_FLOAT_EQ(list->maxOffset(), 40);
}

TEST_F(Widgets, TextWrapsThenShrinksAndOnlyThenOverflows) {
    const auto text = AddText(root, "text", "one two three four five six", Type::Body).Width(1000);
    const float oneLine = text.rectTransform().size().y;
    // While the height is free, a narrower text takes a second line and grows.
    EXPECT_NEAR(text.Width(240).rectTransform().size().y, 2 * oneLine, 0.1f);
    // Held to the height of one line, the text has to shrink to fit, which does not count as a
    // fault.
    text.Height(oneLine);
    EXPECT_THAT(UiInspection::LayoutFaults(), IsEmpty());
    text.Width(60);
    EXPECT_THAT(UiInspection::LayoutFaults(), ElementsAre(HasSubstr("overflows")));
}

TEST_F(Widgets, TagsColourTextInEitherCaseAndAnythingElseIsWritten) {
    const TextLayout layout{"<COLOR=#ff0000>é</Color>b<color=nope><\xFF", Typeface::Bold};
    // The two proper tags vanish. What is left is é, b, the twelve characters of the tag with an
    // unknown colour, the lone bracket and the broken byte: 16 letters.
    ASSERT_EQ(layout.letters().size(), 16u);
    EXPECT_EQ(layout.letters()[0].character, U'é');
    EXPECT_EQ(layout.letters()[0].color, (Color{1, 0, 0, 1}));
    // After the closing tag a letter has no colour of its own.
    EXPECT_FALSE(layout.letters()[1].color);
    // A byte that is not valid UTF-8 becomes the replacement character instead of ending the text.
    EXPECT_EQ(layout.letters().back().character, U'\uFFFD');
}

TEST_F(Widgets, PaintedTextStaysInItsBox) {
    Bitmap plate{{200, 60}};
    // The box starts at 50, 10 and is 100 by 40, too narrow for these words at the height it
    // offers.
    PaintText(plate, "A VERY LONG PLATE", {50, 10}, {100, 40});
    int inside = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (plate.at(x, y).a == 0) continue;
            ASSERT_TRUE(x >= 50 && x < 150 && y >= 10 && y < 50) << x << "," << y;
            ++inside;
        }
    }
    // Without this, a text that painted nothing would pass the loop above.
    EXPECT_GT(inside, 200);
}

TEST_F(Widgets, AButtonClicksOnlyWhenReleasedOnItEnabledAndUncovered) {
    const auto button = AddCountingButton(root);
    button->SetKey(Key::C);
    // Tries the finger and the key, then gives the count and sets it back to zero. Two means that
    // both ways work.
    const auto tryBoth = [&] {
        Tap(*button);
        Press(Key::C);
        return std::exchange(clicks, 0);
    };
    EXPECT_EQ(tryBoth(), 2);

    // The press begins on the button but is released elsewhere. A click from it would stay in the
    // count and spoil the zero expected below.
    Finger(Phase::Began, PointOn(*button));
    Finger(Phase::Ended, {5, 5});
    button->SetInteractable(false);
    EXPECT_EQ(tryBoth(), 0);

    button->SetInteractable(true);
    Finger(Phase::Began, PointOn(*button));
    // The backdrop comes up while the finger is down, so the button is covered by the time of the
    // release. The key is blocked by it as well.
    const auto backdrop = AddBackdrop(root);
    Finger(Phase::Ended, PointOn(*button));
    EXPECT_EQ(tryBoth(), 0);
    EXPECT_EQ(UiInspection::WhyUntappable(button.rectTransform()), "covered by backdrop");

    backdrop.Hidden();
    // This listener destroys the button in the middle of its own click, which must neither break
    // the click nor leave the key working.
    button->onClick.Connect(*button, [&] { button->gameObject().Destroy(); });
    Tap(*button);
    Press(Key::C);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TwoFingersHoldTwoPedalsAndAHiddenOneIsLetGo) {
    const auto left = AddWidget<PointerArea>(root, "left").Left().Sized(200);
    const auto right = AddWidget<PointerArea>(root, "right").Right().Sized(200);
    // The last argument tells the fingers apart, so each pedal follows its own finger.
    Finger(Phase::Began, PointOn(*left), 0);
    Finger(Phase::Began, PointOn(*right), 1);
    EXPECT_TRUE(left->held() && right->held());
    Finger(Phase::Canceled, PointOn(*left), 0);
    EXPECT_TRUE(!left->held() && right->held());
    // The finger is still down, but a hidden pedal must not stay pressed. It is let go on the next
    // frame.
    right.Hidden();
    Step();
    EXPECT_FALSE(right->held());
}

TEST_F(Widgets, AFingerOnACoverThatHandsOnPressesWhatIsUnderItWhenTheCoverGoes) {
    const auto pedal = AddWidget<PointerArea>(root, "pedal").Sized(200);
    // Cover and pedal are equally large and the cover lies on top, so it takes the press in both
    // rounds. Only the flag decides whether the pedal gets the finger once the cover is gone.
    for (const bool handsOn : {true, false}) {
        const auto cover = AddWidget<PointerArea>(root, "cover").Sized(200);
        cover->handsOnPress = handsOn;
        Finger(Phase::Began, PointOn(*pedal));
        EXPECT_TRUE(cover->held() && !pedal->held());
        cover.Hidden();
        Step();
        EXPECT_FALSE(cover->held());
        EXPECT_EQ(pedal->held(), handsOn);
        // The finger is lifted in both rounds, so that the second does not begin with one still
        // down.
        Finger(Phase::Ended, PointOn(*pedal));
        EXPECT_FALSE(pedal->held());
        cover->gameObject().Destroy();
    }
}

TEST_F(Widgets, DraggingAListDoesNotClickAndItCoastsToRestWithinItsEnds) {
    const auto list = AddScrollRow(root, "list").Sized(600, 120);
    std::vector<Button*> cells;
    for (int i = 0; i < 20; ++i) cells.push_back(AddCountingButton(list));
    // Three cells of 200 fill the list's width of 600, so the fourth lies outside it and must not
    // take a tap there.
    Tap(*cells[3]);  // clipped away
    // Drags in eight equal moves and returns the offset at the moment of release, then waits until
    // the list has come to rest.
    const auto flick = [&](float pixelsPerFrame) {
        Vec2 point = PointOn(*list);
        Finger(Phase::Began, point);
        for (int i = 0; i < 8; ++i) Finger(Phase::Moved, point += Vec2{pixelsPerFrame, 0});
        const float released = list->offset();
        Finger(Phase::Ended, point);
        EXPECT_TRUE(RunUntil([&] { return !list->moving(); }));
        return released;
    };
    const float released = flick(-20);
    // Eight moves of 20 pixels are 160 pixels, or 240 canvas units. The finger goes left, so the
    // offset grows.
    EXPECT_NEAR(released, 240, 1);
    EXPECT_GT(list->offset(), released + 200);
    // 560 pixels the other way are 840 units, enough to reach the start, where the list has to
    // rest at exactly 0 and not beyond it.
    flick(70);
    EXPECT_EQ(list->offset(), 0);
    // Covers the tap on the clipped cell as well as both drags, which began on top of buttons.
    EXPECT_EQ(clicks, 0);

    list->CenterOn(cells[10]->rectTransform());
    EXPECT_NEAR(cells[10]->rectTransform().canvasPosition().x, 0, 0.01f);
}

TEST_F(Widgets, SliderToggleAndFieldReportWhatThePlayerDid) {
    const auto column = AddColumn(root, "column").Sized(600, 400);
    const auto slider = AddSlider(column, "slider");
    const auto toggle = AddToggle(column, "toggle");
    const auto field = AddInputField(column, "field");
    slider->SetRange(1, 3);
    Tap(*slider);
    // A tap in the middle of a range from 1 to 3 sets 2.
    EXPECT_NEAR(slider->value(), 2, 0.01f);
    Tap(*toggle);
    EXPECT_TRUE(toggle->isOn());

    std::string entered;
    // The limit counts characters, not bytes: "Zoëé" is four characters but six bytes in UTF-8.
    // Backspace likewise takes away the whole é.
    field->characterLimit = 4;
    field->onEndEdit.Connect(*field, [&](const std::string& text) { entered = text; });
    Tap(*field);
    Input::PostText("Zoëé!!");
    Step();
    Press(Key::Backspace);
    // A tap on something else ends the editing, and only then is the text reported.
    Tap(*toggle);
    EXPECT_EQ(entered, "Zoë");
}

TEST_F(Widgets, TheLayoutCheckFindsStrayControlsButNotThoseUnderAPopup) {
    AddCountingButton(root, "under");
    // Both buttons are 200 wide and their middles are 100 apart, so they overlap by half.
    const auto over = AddCountingButton(root, "over").CenterX(100);
    AddCountingButton(root, "stray").Left(-50);
    EXPECT_THAT(UiInspection::LayoutFaults(), ElementsAre("over is on top of under", "stray is off screen"));

    over.Hidden();
    // The popup's button lies over "under" just as "over" did, but controls beneath a popup are
    // meant to be covered and are not reported.
    AddCountingButton(AddPopupFrame(root, "TITLE", {800, 600}));
    Run(0.5f);
    EXPECT_THAT(UiInspection::LayoutFaults(), ElementsAre("stray is off screen"));
    EXPECT_THAT(VisibleTexts(), ElementsAre("GO", "TITLE", "GO"));  // the panel hides the first
}

TEST_F(Widgets, TheLayoutCheckFindsANoticeOverWhatCanBeReadOrPressedButNotOverAPopupsBackdrop) {
    AddText(root, "title", "TITLE", Type::Title).Top(100);
    AddCountingButton(root, "button").CenterX(-700);
    const auto notice = AddPanel(root, "notice").Sized(600, 84);
    // A notice is held to a stricter check: it must not cover what can be read, nor what can be
    // pressed.
    notice.rectTransform().isNotice = true;
    // In the middle the notice reaches from -300 to 300, clear of the title above it and of the
    // button, which ends at -600.
    EXPECT_THAT(UiInspection::LayoutFaults(), IsEmpty());
    notice.At(Anchor::Top, 0, 90);
    EXPECT_THAT(UiInspection::LayoutFaults(), ElementsAre("notice covers title"));
    notice.At(Anchor::Center, -700, 0);
    // The button and its label are separate elements, so one overlap gives two entries.
    EXPECT_THAT(UiInspection::LayoutFaults(), ElementsAre("notice covers button", "notice covers button.label"));

    // The notice has not moved, but with a popup open the covered button no longer counts.
    AddPopupFrame(root, "POPUP", {800, 600});
    Run(0.5f);
    EXPECT_THAT(UiInspection::LayoutFaults(), IsEmpty());
}

TEST_F(Widgets, ACopyLooksTheSameAndAScreenIsAFewDrawCalls) {
    const auto row = AddRow(root, "row");
    for (int i = 0; i < 5; ++i) AddButton(row, "button", ButtonKind::Primary, "BUY", Sprite::Svg("coin"));
    const Bitmap original = engine->Screenshot();
    // Backgrounds, icons and letters come from one atlas, so five buttons need no more calls than
    // one.
    EXPECT_LE(Renderer::statistics().drawCalls, 2);
    // The third of the five buttons is in the middle of the screen, and this point is 24 pixels
    // above its centre, on the face.
    const Color face = original.at(640, 336).ToColor();
    EXPECT_TRUE(face.r > 0.9f && face.b < 0.3f);

    row->gameObject().Copy(root);
    // With the row hidden only the copy is drawn, in the same place, so the pictures have to match
    // pixel for pixel.
    row.Hidden();
    EXPECT_TRUE(engine->Screenshot().pixels == original.pixels);
}

TEST_F(Widgets, OnlyAPlainOpaqueSheetOverTheWholeScreenLeavesThe3DViewUndrawn) {
    constexpr Color Red = Color::Hex(0xFF0000);
    constexpr Color Sheet = Color::Hex(0x232863);
    Spawn<Camera>();
    MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
    // The square is 100 units wide and only 10 away, so it lies behind the whole sheet. Being
    // unlit and without fog, it shows exactly its own red.
    for (const Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        square.vertices.push_back({.position = {corner * 50.f, 10}});
    }
    Spawn<MeshRenderer>(std::make_shared<Mesh>(square),
                        Material{.shading = Shading::Unlit, .color = Red, .fog = false});
    const auto seen = [&] { return engine->Screenshot().at(640, 360).ToColor(); };
    ASSERT_EQ(seen(), Red);

    // Every case after the first differs from the plain sheet in one property, and that alone must
    // keep the view drawn, because some of it could then be seen.
    const struct {
        const char* name;
        PanelStyle style;
        float inset;  // canvas units
        bool hides;
    } cases[]{
        {"plain", {.top = Sheet}, 0, true},
        {"a shade short of opaque", {.top = Sheet, .bottom = Sheet.WithAlpha(0.99f)}, 0, false},
        {"rounded", {.top = Sheet, .radius = 4}, 0, false},
        {"leaning", {.top = Sheet, .slant = 5}, 0, false},
        {"short of an edge", {.top = Sheet}, 3, false},
    };
    for (const auto& [name, style, inset, hides] : cases) {
        const auto sheet = AddPanel(root, "sheet", style).Fill(0, 0, inset, 0);
        // The screenshot draws the frame that the statistics below describe, so it has to be taken
        // before they are read.
        const Color covered = seen();
        EXPECT_EQ(Renderer::statistics().drewView, !hides) << name;
        EXPECT_TRUE(!hides || covered == Sheet) << name;
        // The frame that the sheet leaves shows the view again, not a picture kept from before it.
        sheet.Hidden();
        EXPECT_EQ(seen(), Red) << name;
        EXPECT_TRUE(Renderer::statistics().drewView) << name;
    }
}

// The 3D view binds its pictures to the first unit, and readying a shader with shadows ahead leaves the shadow map's
// unit active. A frame that then paints nothing new into the atlas still draws its texts, icons and fills from it.
TEST_F(Widgets, WhatThe3DViewLeavesBoundDoesNotStandInForTheAtlas) {
    AddButton(root, "button", ButtonKind::Primary, "BUY", Sprite::Svg("coin"));
    const Bitmap painted = engine->Screenshot();
    // The first screenshot has already painted all that the button needs. The second must
    // therefore bind the atlas by itself, over the textures left on both units here.
    BuiltinTextures::clouds()->Bind(0);
    BuiltinTextures::softDot()->Bind(1);
    EXPECT_TRUE(engine->Screenshot().pixels == painted.pixels);
}

TEST_F(Widgets, ThePictureSurvivesAFullAtlas) {
    AddText(root, "text", "STEADY", Type::Display).Top();
    const auto grower = AddImage(root, "grower", Sprite::Svg("bolt")).Hidden();
    // Taken with the grower hidden, as is the picture after, so only the text can differ.
    const Bitmap before = engine->Screenshot();
    grower->SetActive(true);
    // Each step of 1.5 units is one pixel, so the drawing is needed in 40 new sizes, which fill
    // the atlas and push the text out of it.
    for (float side = 540; side < 600; side += 1.5f) {
        grower.Sized(side);
        engine->StepAndDraw();
    }
    grower.Hidden();
    const Bitmap after = engine->Screenshot();
    // A text painted again may differ slightly at its edges, so a difference of 2 in the red
    // channel is allowed.
    const auto alike = [](Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) <= 2; };
    EXPECT_TRUE(std::ranges::equal(before.pixels, after.pixels, alike));
}

// Painted ahead, each comes in without painting: a bar that fills from empty, and rounds tighter while it is shorter
// than its ends; the pictures that particles throw; a stamp that drops in from four times its size.
TEST_F(Widgets, WhatIsPaintedAheadComesInWithoutPainting) {
    // The last two members describe the entrance: the largest scale it is seen at, for which it
    // has to be painted, and what is done on each frame.
    struct Case {
        const char* name;
        RectTransform& element;
        float shrinksFrom;
        std::function<void(float)> comeIn;  // from 0 to 1
    };
    // The elements stay hidden while they are queued, so nothing but the rehearsal can have
    // painted them. The bar is later filled only up to a fifth, where its ends are at their
    // tightest.
    const auto bar = AddBar(root, "bar", Looks::Amber).Width(400).Hidden();
    const auto confetti = AddConfetti(root, "confetti").Sized(400).Hidden();
    const auto stamp = AddText(root, "stamp", "COMPLETED!", Type::Display).Hidden();
    const Case cases[]{
        {"bar", bar.rectTransform(), 1, [&](float t) { bar->SetFill(t * 0.2f); }},
        {"confetti", confetti.rectTransform(), 1,
         [&](float t) {
             if (t == 0) confetti->Play();
         }},
        {"stamp", stamp.rectTransform(), 4, [&](float t) { stamp->transform().SetLocalScale(Lerp(4, 1, t)); }},
    };
    for (const Case& each : cases) {
        UiRehearsal::Queue(each.element, false, each.shrinksFrom);
        // Asks for the queue to be finished in the coming frame and not spread over several, so
        // the count read after one step is complete.
        UiRehearsal::FinishThisFrame();
        Step();
        const int painted = Atlas::activity().writes;
        each.element.gameObject().SetActive(true);
        // Runs 41 frames, so that the entrance includes both ends, 0 and 1.
        for (int frame = 0; frame <= 40; ++frame) {
            each.comeIn(static_cast<float>(frame) / 40);
            engine->StepAndDraw();
        }
        EXPECT_EQ(Atlas::activity().writes, painted) << each.name;
        // Hidden again, this element cannot add to what is counted for the next.
        each.element.gameObject().SetActive(false);
    }
}

// As a race holds it while it runs: what is queued then waits, and is painted once it is let go.
TEST_F(Widgets, NothingIsPaintedAheadWhileHeld) {
    bool holds = true;
    // The condition refers to a local variable, so it has to be taken back before this test ends.
    // The checks in between do not leave the test when they fail.
    UiRehearsal::HoldWhile([&holds] { return holds; });
    const auto text = AddText(root, "text", "WAITING", Type::Display).Hidden();
    UiRehearsal::Queue(text.rectTransform(), false);
    // Even a request to finish at once has to wait while the condition holds.
    UiRehearsal::FinishThisFrame();
    const Atlas::Activity before = Atlas::activity();
    Run(0.5f);
    EXPECT_EQ(Atlas::activity().writes, before.writes);
    holds = false;
    Step();
    UiRehearsal::HoldWhile(nullptr);
    EXPECT_GT(Atlas::activity().paintedAhead, before.paintedAhead);
    // Everything written since the first reading was painted ahead, and nothing because it was
    // shown.
    EXPECT_EQ(Atlas::activity().writes - before.writes, Atlas::activity().paintedAhead - before.paintedAhead);
}

// As a race begins: what the menus painted is let go, and what was queued before is painted again ahead of being shown.
TEST_F(Widgets, StartingAfreshEmptiesTheAtlasAndPaintsAgainWhatWasQueued) {
    const auto kept = AddText(root, "kept", "KEPT", Type::Display).Hidden();
    UiRehearsal::Queue(kept.rectTransform(), false);
    UiRehearsal::FinishThisFrame();
    Step();
    const Atlas::Activity before = Atlas::activity();
    // The text is not queued again: the rehearsal remembers it and paints it anew after the wipe.
    UiRehearsal::StartAfresh();
    UiRehearsal::FinishThisFrame();
    Step();
    EXPECT_EQ(Atlas::activity().wipes, before.wipes + 1);
    EXPECT_GT(Atlas::activity().paintedAhead, before.paintedAhead);
    const int painted = Atlas::activity().writes;
    kept->SetActive(true);
    engine->StepAndDraw();
    // The text is shown for the first time here, and must find its letters already in the emptied
    // atlas.
    EXPECT_EQ(Atlas::activity().writes, painted);
}

// As the wheel that greets a player does once it has closed: its large drawings, painted ahead on threads of their
// own, are let go once painted, and are painted again by the next to show them.
TEST_F(Widgets, LargeDrawingsLetGoArePaintedAgainWhenShown) {
    const auto wheel = AddGroup(root, "wheel").Hidden();
    AddImage(wheel, "rim", Sprite::Svg("wheel_rim")).Sized(900);
    Step();
    const Atlas::Activity before = Atlas::activity();
    // Only the large drawings are asked for. They are counted in cardBytes, apart from the writes
    // into the atlas.
    UiRehearsal::Queue(wheel.rectTransform(), false, 1, UiRehearsal::LargeDrawings::Only);
    UiRehearsal::FinishThisFrame();
    Step();
    const Atlas::Activity painted = Atlas::activity();
    ASSERT_GT(painted.cardBytes, before.cardBytes);

    UiRehearsal::LetGoOfLargeDrawings(wheel.rectTransform());
    // Each frame tries again while the thread paints.
    for (int frame = 0; frame < 400 && Atlas::activity().cardBytes != before.cardBytes; ++frame) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
    }
    EXPECT_EQ(Atlas::activity().cardBytes, before.cardBytes);

    wheel->SetActive(true);
    engine->StepAndDraw();
    // Painted again in the frame that shows it, the drawing takes as much memory as before, and
    // the counter records that this was not done ahead.
    EXPECT_EQ(Atlas::activity().cardBytes, painted.cardBytes);
    EXPECT_EQ(Atlas::activity().largePaintedWhenShown, painted.largePaintedWhenShown + 1);
}

TEST_F(Widgets, FloatingNumbersAndFadesPassWithoutATrace) {
    const auto numbers = AddWidget<FloatingNumbers>(root, "numbers");
    const auto fade = AddWidget<FadeOverlay>(root, "fade");
    numbers->Spawn("+1", {0, 0}, {});
    fade->SetAlpha(1);
    fade->FadeTo(0, 0.5f);
    // The overlay is still opaque, so the number behind it exists but does not count as visible.
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    Run(0.5f);
    // The fade has ended while the number is still up. By 1.1 seconds the number's own object must
    // be gone too.
    EXPECT_THAT(VisibleTexts(), ElementsAre("+1"));
    Run(0.6f);
    EXPECT_THAT(numbers->gameObject().children(), IsEmpty());
}

TEST_F(Widgets, FlyingIconsAllArriveAtTheirTarget) {
    const auto target = AddGroup(root, "target").At(Anchor::TopRight).Sized(50);
    const auto coins = AddFlyingIcons(root, "coins", Sprite::Svg("coin"));
    int arrived = 0;
    coins->OnEmitDone.Connect(*coins, [&](int) { ++arrived; });
    // Five icons are sent, and the callback comes once for each as it arrives, not once for the
    // whole group.
    coins->Emit(nullptr, target, {{0, 5}});
    Run(0.3f);
    EXPECT_EQ(arrived, 0);
    Run(0.5f);  // well within their lifetime: they end by reaching it
    EXPECT_EQ(arrived, 5);
}

}  // namespace
}  // namespace nm
