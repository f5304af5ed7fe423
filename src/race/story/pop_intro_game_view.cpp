/*
 * Builds the widgets of the intro conversation and leaves pointers to them for the code that plays
 * it. The two portraits and the speech bubble are children of one large button, while the race
 * button stands apart on the root. PointBubbleAt then switches the bubble between the speakers, so
 * it needs the constructor's pointers in place.
 */
#include "core/ui/kit/kit.h"
#include "race/story/pop_intro_game.h"

namespace nm {

PopIntroGame::View::View(GameObject& root) {
    backGround = AddPanel(root, "backGround", {.top = Theme::Ink});
    const auto skip = AddWidget<Button>(root, "btnSkip");
    btnSkip = skip;
    btnSkip->showsState = false;
    btnSkip->SetKey(Key::Space);

    imageWomen = AddImage(skip, "imageWomen", Sprite::Svg("story_mechanic")).Sized(600, 800).CenterX(-660).Bottom();
    imageMen = AddImage(skip, "imageMen", Sprite::Svg("story_racer")).Sized(600, 800).CenterX(660).Bottom();

    const PanelStyle paper = Looks::Rounded(Looks::Raised(Colors::White, Color::Hex(0xDDE4FA), 1), 32);
    const auto speech = AddPanel(skip, "Conversation", paper).Sized(860, 280).Bottom(300);
    // One group over paper, text and name tags lets the whole bubble fade as a unit.
    bubble = &speech.Add<CanvasGroup>();
    txtConversation = AddText(speech, "txtConversation", "", Type::Body).Fill(48, 56, 48, 56).FontSize(44);
    txtConversation->SetColor(Theme::Ink);
    txtConversation->EditStyle().align = TextAlign::Left;
    txtConversation->EditStyle().verticalAlign = VerticalAlign::Top;
    // Half the tag's height of 66 is 33, so it straddles the paper's top edge.
    nameWomen = AddTag(speech, "nameWomen", "MAYA", Looks::Leaning(Looks::Cyan))
                    .FontSize(44)
                    .Sized(190, 66)
                    .At(Anchor::TopLeft, 40, -33);
    nameMen = AddTag(speech, "nameMen", "JAX", Looks::Leaning(Looks::Red))
                  .FontSize(44)
                  .Sized(190, 66)
                  .At(Anchor::TopRight, 40, -33);
    AddText(speech, "hint", "Tap or press Space", Type::Small)
        .At(Anchor::BottomRight, 32, 16)
        .Tinted(Color::Hex(0x6A74A6));

    const auto raceNow = AddButton(root, "btnRaceNow", ButtonKind::Primary, "RACE NOW", Sprite::Icon("flag-checkered"));
    btnRaceNow = raceNow.Sized(460, 112).Bottom(140);
    raceNowGroup = &raceNow.Add<CanvasGroup>();
}

// The bubble shifts away from the speaker: the woman stands at -660, so hers goes to 60. Only x is
// replaced, so repeated calls don't add up.
void PopIntroGame::View::PointBubbleAt(bool woman) const {
    nameWomen->SetActive(woman);
    nameMen->SetActive(!woman);
    bubble->rectTransform().SetAnchoredPosition({woman ? 60 : -60, bubble->rectTransform().anchoredPosition().y});
}

}  // namespace nm
