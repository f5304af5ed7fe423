/*
 * Builds the widgets of the loading screen once, in two groups that take turns: ContentNormal with
 * logo, tip and bar, and ContentForDual with the two racers. The second starts hidden, and
 * UILoading::UseLoadingEvent swaps them. Texts that depend on the race are created blank and
 * filled by FillVersus.
 */
#include "flow/screens/item_infor_ai_player.h"
#include "flow/screens/title_art.h"
#include "flow/screens/ui_loading.h"

namespace nm {

UILoading::View::View(GameObject& root) {
    AddTitleBackdrop(root);
    AddNormal(root);
    AddVersus(root);
}

void UILoading::View::AddNormal(GameObject& root) {
    const auto content = AddGroup(root, "ContentNormal");
    ContentNormal = content;
    AddLogo(content).Top(90);

    AddPanel(content, "shade", {.top = Theme::Ink.WithAlpha(0), .bottom = Theme::Ink.WithAlpha(0.95f)})
        .Bottom()
        .Height(300);
    // Of the 110 units of height the row of text takes 64 at the top and the bar 24 at the bottom,
    // which leaves a gap of 22.
    const auto progress = AddGroup(content, "progress").Sized(1500, 110).Bottom(56);
    imgFill = AddBar(progress, "imgFill", Looks::Amber).Bottom().Height(24);
    const auto line = AddRow(progress, "line", 20, Justify::Start).Top().Height(64);
    AddTag(line, "tip", "TIP", Looks::Cyan);
    txtTip = AddText(line, "txtTip", "").Flex().Align(TextAlign::Left);
    // The fixed width keeps the tip beside it from shifting as the number grows from one digit to
    // three.
    textFill = AddText(line, "textFill", "0%", Type::Heading).Width(130).Align(TextAlign::Right);
}

void UILoading::View::AddVersus(GameObject& root) {
    const auto content = AddGroup(root, "ContentForDual").Hidden();
    ContentForDual = content;
    AddBackdrop(content, 0.62f);
    txtDistance = AddText(content, "txtDistance", "", Type::Display).CenterY(420);
    inforPlayer = AddWidget<ItemInforAIPlayer>(content, "inforPlayer", Theme::Cyan).Sized(540, 620).CenterX(-480);

    // Has the size and place of InforAIPlayer below, because FakePvp puts the rival there when the
    // search ends.
    const auto search = AddPanel(content, "searching", Looks::Glass).Sized(540, 620).CenterX(480);
    searching = search;
    // The arc leaves 70 degrees open and fades in from transparent, so its rotation can be seen.
    const ArcStyle ring{.thickness = 16, .toAngle = 290, .fromColor = Theme::Red.WithAlpha(0), .toColor = Theme::Red};
    fakeLoading = AddArc(search, "fakeLoading", ring).Sized(190).CenterY(50);
    AddCaption(search, "caption", "FINDING A RIVAL", Type::Heading).CenterY(-120);
    InforAIPlayer = AddWidget<ItemInforAIPlayer>(content, "InforAIPlayer", Theme::Red).Sized(540, 620).CenterX(480);

    // The glow and the letters share a group so that FakePvp can scale them together. At full size
    // its 360 units fit the 420 between the racers' panels.
    const auto versus = AddGroup(content, "imageVS").Sized(360);
    imageVS = versus;
    AddGlow(versus, "glow", Theme::Amber.WithAlpha(0.5f));
    AddText(versus, "letters", "VS", Type::Display).FontSize(220).Tinted(Theme::Amber);

    const auto way = AddPanel(content, "way", Looks::Leaning(Looks::Surface)).Sized(360, 92).CenterY(-410).AsRow();
    imageInforWay = AddImage(way, "imageInforWay").Sized(56).Tinted(Theme::Cyan);
    txtInforWay = AddText(way, "txtInforWay", "", Type::Heading);
}

}  // namespace nm
