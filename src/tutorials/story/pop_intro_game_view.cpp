/*
 * Builds the parts of the talk once and lays them out in one of two ways: over the full screen, or
 * as a strip over a race. The backdrop, the pictures and the bubble hang under btnSkip, so sizing
 * that button sizes the stage they are placed on. The race-now button hangs from the root and
 * keeps its own place.
 */
#include "core/ui/kit/kit.h"
#include "tutorials/story/pop_intro_game.h"

namespace nm {

PopIntroGame::View::View(GameObject& root) {
    const auto skip = AddWidget<Button>(root, "btnSkip");
    btnSkip = skip;
    btnSkip->showsState = false;
    backGround = AddPanel(skip, "backGround", {.top = Theme::Ink});
    imageWomen = AddImage(skip, "imageWomen", Sprite::Svg("story_mechanic"));
    imageMen = AddImage(skip, "imageMen", Sprite::Svg("story_racer"));

    const PanelStyle paper = Looks::Rounded(Looks::Raised(Colors::White, Color::Hex(0xDDE4FA), 1), 32);
    const auto speech = AddPanel(skip, "Conversation", paper);
    // Fades the bubble together with its words, name tags and hint.
    bubble = &speech.Add<CanvasGroup>();
    txtConversation = AddText(speech, "txtConversation", "", Type::Body).Tinted(Theme::Ink).Align(TextAlign::Left);
    txtConversation->EditStyle().verticalAlign = VerticalAlign::Top;
    const auto addName = [&speech](std::string name, std::string text, const PanelStyle& look, Anchor corner) {
        const auto tag = AddTag(speech, std::move(name), std::move(text), Looks::Leaning(look));
        // The offset of 33 is half the tag's height of 66, so change the two together.
        return tag.FontSize(44).Sized(190, 66).At(corner, 40, -33);
    };
    nameWomen = addName("nameWomen", "MAYA", Looks::Cyan, Anchor::TopLeft);
    nameMen = addName("nameMen", "JAX", Looks::Red, Anchor::TopRight);
    hint = AddText(speech, "hint", "", Type::Small).Right(32).Tinted(Color::Hex(0x6A74A6));

    const auto raceNow = AddButton(root, "btnRaceNow", ButtonKind::Primary, "RACE NOW", Sprite::Icon("flag-checkered"));
    btnRaceNow = raceNow.Sized(460, 112).Bottom(140);
    raceNowGroup = &raceNow.Add<CanvasGroup>();
    // Sets the sizes, the key and bubbleSway, which have no useful values before it.
    Arrange(false);
}

// Runs again for each talk on the same parts, so whatever one branch sets the other must set too,
// or the last layout would show through.
void PopIntroGame::View::Arrange(bool overRace) {
    const Widget stage{*btnSkip};
    const Widget speech{bubble->rectTransform()};
    const Widget words{*txtConversation};
    if (overRace) {
        // Under the race's top row of readouts, whose lowest, a rival's progress, ends at 240; between its side
        // columns, which reach 302 in from either edge; and above the road ahead, which the talk leaves running.
        stage.At(Anchor::Top, 0, 256).Sized(1120, 184);
        // The pictures stand 474 to either side and are 150 wide, so they reach 549 from the
        // middle, just inside the stage's half width of 560.
        Widget{*imageWomen}.Sized(150, 200).CenterX(-474).Bottom();
        Widget{*imageMen}.Sized(150, 200).CenterX(474).Bottom();
        speech.Sized(904, 148).Bottom(14);
        words.Fill(36, 30, 36, 20).FontSize(36);
    } else {
        stage.Fill();
        Widget{*imageWomen}.Sized(600, 800).CenterX(-660).Bottom();
        Widget{*imageMen}.Sized(600, 800).CenterX(660).Bottom();
        speech.Sized(860, 280).Bottom(300);
        words.Fill(48, 56, 48, 56).FontSize(44);
    }
    backGround->style.radius = overRace ? 32 : 0;
    // In a race the bubble is 904 wide. Moved 92 to the right, it runs from -360 to 544, clear of
    // the woman's picture, which ends at -399. On the full screen it starts at -370 and overlaps
    // her picture, which ends at -360, by 10.
    bubbleSway = overRace ? 92 : 60;
    // In a race, Space is the handbrake.
    btnSkip->SetKey(overRace ? Key::Enter : Key::Space);
    Widget{*hint}.Bottom(overRace ? 8 : 16)->SetText(overRace ? "Tap or Enter" : "Tap or press Space");
}

void PopIntroGame::View::PointBubbleAt(bool woman) const {
    nameWomen->SetActive(woman);
    nameMen->SetActive(!woman);
    // The woman stands on the left, so her bubble moves right, and the man's moves left.
    Widget{bubble->rectTransform()}.CenterX(woman ? bubbleSway : -bubbleSway);
}

}  // namespace nm
