/*
 * Stacks two boards in one frame and lets a pair of tabs decide which is active. Each showing
 * starts on the global board with the period filter closed, whatever was left open before. The
 * filter only reports which entry was picked; the handler here writes the choice back into it.
 */
#include "menus/achievements/ui_leader_board.h"

#include "core/ui/kit/kit.h"
#include "menus/common/drop_down.h"

namespace nm {
namespace {

// Both boards get the same area, beginning at 124 to clear the header row, which is 104 high. They
// overlap, so only one may be active.
GameObject* AddBoard(Parent parent, std::string name, std::string heading, std::string whenEmpty) {
    const auto board = AddPanel(parent, std::move(name), Looks::Inset).StretchY(124, 0).AsColumn();
    AddImage(board, "cup", Sprite::Svg("cup_gold")).Sized(220);
    AddText(board, "heading", std::move(heading), Type::Title);
    AddCaption(board, "whenEmpty", std::move(whenEmpty));
    return board;
}

}  // namespace

UILeaderBoard::UILeaderBoard() {
    UseFade();
    const auto frame = AddPopupFrame(*this, "LEADERBOARD", {1280, 820});
    // The frame slides out first, and the popup hides after that animation.
    frame->btnClose->onClick.Connect(*this, [this, frame] { HideAfter(*frame->anim); });
    GlobalBoard = AddBoard(frame, "GlobalBoard", "TOP RACERS", "No scores yet");
    FriendBoard = AddBoard(frame, "FriendBoard", "YOUR FRIENDS", "No friend has raced yet");

    const auto header = AddRow(frame, "header").Top().Height(104);
    btnGlobal = AddTab(header, "btnGlobal", "GLOBAL", Sprite::Icon("earth"));
    btnGlobal->onClick.Connect(*this, &UILeaderBoard::ShowGlobalBoard);
    btnFriend = AddTab(header, "btnFriend", "FRIENDS", Sprite::Icon("account-multiple"));
    btnFriend->onClick.Connect(*this, &UILeaderBoard::ShowFriendBoard);
    AddSpacer(header);

    const std::vector<std::string> periods{"ALL TIME", "THIS WEEK", "TODAY"};
    filter = AddWidget<DropDown>(header, "filter", Sprite::Svg("calendar"), periods).Width(480);
    filter->SetChoice(periods.front());
    // The callback keeps its own copy of the periods, as the local list is gone once the
    // constructor returns. The index fits because the cells were made from the same list in the
    // same order.
    filter->onChosen.Connect(*this, [this, periods](int at) { filter->SetChoice(periods[at]); });
}

void UILeaderBoard::ShowStart() {
    filter->CloseAtOnce();
    SetContentShow(true);
}

void UILeaderBoard::ShowSelectFilter() {
    filter->Toggle();
}

void UILeaderBoard::SetContentShow(bool isGlobal) {
    // Sets both tabs and both boards from one flag, so a tab can't be selected while the other
    // one's board is showing.
    btnGlobal->SetSelected(isGlobal);
    GlobalBoard->SetActive(isGlobal);
    btnFriend->SetSelected(!isGlobal);
    FriendBoard->SetActive(!isGlobal);
}

}  // namespace nm
