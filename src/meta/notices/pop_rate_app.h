#pragma once

#include <functional>

#include "meta/common/meta_screen.h"

namespace nm {

// Asks for a rating, once in the game's life. Accepting pays a bonus, whatever comes of the review.
class PopRateApp : public MetaPopup {
public:
    PopRateApp();

    void OnClickRate();
    void OnClickIgnore();
    void OnClose() override { OnClickIgnore(); }

private:
    struct View {
        explicit View(GameObject& root);

        PopupFrame* frame;
        Text *txtGoldReward, *txtGemReward;
        Button *btnRate, *btnGiveFeedback;
    };

    void ShowStart() override;
    void RequestReview(std::function<void(bool success)> onDone);

    View view{gameObject()};
};

}  // namespace nm
