#pragma once

#include "core/data/catalogues/custom_data.h"
#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

// A cell of the cross-promotion list. A tap opens the application's store page.
class MoreGameButton final : public UiComponent {
public:
    MoreGameButton();

    void SetData(const CustomModel& model);
    void OnMoreGame();

private:
    CustomModel gameModel;
    Text* gameName;
    Image* gameThumb;
};

// The makers' other applications.
class UIMoreGame final : public PopupBase {
public:
    // Entries without a store identifier are left out.
    explicit UIMoreGame(const CustomData& gameData);

    // The house ads' products, as such a list.
    static CustomData PromotedGames();

    void ShowData();
    void OnClose() { Hide(); }

private:
    void ShowStart() override;
    void ShowCompleted() override { ShowData(); }

    std::vector<MoreGameButton*> cells;
};

}  // namespace nm
