/*
 * Lays out the event result screen and hands UIEventResult the pointers it works with. Title and
 * cup get their stamp animations here, but the screen decides when they play. The title, the level
 * and the cup's picture stay empty until PrepareDataEvent fills them.
 */
#include "meta/common/flourishes.h"
#include "meta/events/ui_event_result.h"
#include "meta/events/ui_lose_event_listener.h"
#include "meta/events/ui_player_result_item.h"

namespace nm {

// It stands right of the middle, which leaves the medium rectangle its room.
UIEventResult::View::View(GameObject& root) {
    AddBackdrop(root, 0.75f);
    const auto content = AddGroup(root, "contentTransform").Sized(1280, 820).At(Anchor::Center, 220, 24);
    contentTransform = content;
    title = AddText(content, "title", "", Type::Display).FontSize(110).Top();
    titleAnim = &MakeStamp(title->gameObject(), 4);

    const auto panel = AddPanel(content, "panel").StretchY(156, 140);
    // Takes 820 - 156 - 140 = 524 of the content's height, between the title and the foot.
    const auto podium = AddPanel(panel, "podium", Looks::Inset).StretchY(28, 28).Left(28).Width(420);
    // At 640 the shine is wider than the 420 podium, so it sits in a clipped window.
    shine = AddShine(AddGroup(podium, "window").Clipped(), "shine").Sized(640);
    dualCupImage = AddImage(podium, "dualCupImage").Sized(340);
    cupAnim = &MakeStamp(dualCupImage->gameObject(), 5);

    // The podium ends at 28 + 420 = 448, and another 28 gives the left edge of 476.
    const auto standings = AddColumn(panel, "standings", 20).Fill(476, 28, 28, 28);
    const auto head = AddRow(standings, "head", 20);
    AddImage(head, "icon", Sprite::Svg("mode_event")).Sized(96);
    eventLevelText = AddText(head, "eventLevelText", "", Type::Title).FontSize(76);
    firstPlayer = AddWidget<UIPlayerResultItem>(standings, "firstPlayer", "1ST", Theme::Amber).Height(140);
    secondPlayer = AddWidget<UIPlayerResultItem>(standings, "secondPlayer", "2ND", Theme::Muted).Height(140);

    const auto foot = AddRow(content, "foot", 24).StretchX(12, 12).Bottom().Height(108);
    backBtn = AddButton(foot, "backBtn", ButtonKind::Normal, "GARAGE", Sprite::Icon("home")).Width(320).StretchY();
    backBtn->SetKey(Key::Escape);
    loseEventListener = AddWidget<UILoseEventListener>(foot, "loseEventListener", "RACE");
}

}  // namespace nm
