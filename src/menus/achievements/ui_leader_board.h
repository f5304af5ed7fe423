#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

class DropDown;

// A frame for boards of the game's own, with a global and a friends tab. Nothing fills or opens it: the top bar leads
// to the game services' leaderboard.
class UILeaderBoard : public PopupBase {
public:
    UILeaderBoard();

    void ShowGlobalBoard() { SetContentShow(true); }
    void ShowFriendBoard() { SetContentShow(false); }
    void ShowSelectFilter();
    void SetContentShow(bool isGlobal);

private:
    void ShowStart() override;

    Tab *btnGlobal, *btnFriend;
    GameObject *GlobalBoard, *FriendBoard;
    DropDown* filter;
};

}  // namespace nm
