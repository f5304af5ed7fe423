#pragma once

#include <vector>

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

class PlayerSummary;

// The player's totals, and on a second page the choice of an avatar.
class PopPlayerProfile : public PopupBase {
public:
    PopPlayerProfile();

    void FillData();
    void ShowSelectAvatar();
    void ShowInfor();
    void OnSelectAvatar(int avatarID);
    // From the avatar page, back to the totals.
    void OnClose();

private:
    struct View {
        explicit View(GameObject& root);
        Cell* AddAvatarCell(Sprite avatar) const;

        PopupFrame* frame;
        UIAnimPopup *contentInfor, *selectAvatar;
        PlayerSummary* summary;
        Button* btnSelectAvatar;
        Text *txtTotalCarCollected, *txtTotalMapSuccess, *txtTotalTimeDrive, *txtMaxSpeed, *txtTotalHighrisk,
            *txtTotalGoldCollect;
    };

    void Awake() override;
    void ShowStart() override;
    void HideStart() override;
    void ShowPage(bool avatars);
    void FillSelectAvatar();
    void CalculateMaxSpeed();

    View view{gameObject()};
    std::vector<Cell*> listUISelectItemAvatar;  // in the order of their IDs
    bool backInfor = false;                     // the avatar page is up
    float maxSpeed = 0;                         // in dial units, see DialSpeed
};

}  // namespace nm
