#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

class AdmobNativeUI;

// The frame of a first-run question: a title, room for the choice, an ad, a done button that appears once something
// is chosen, and a countdown after which the game goes on without an answer.
class UISplash : public PopupBase {
public:
    // The countdown then goes on after a choice, starting over with each.
    bool ForceAutoClose = false;

protected:
    explicit UISplash(const std::string& title);

    GameObject& choices() const { return *view.choices; }
    Button& btnDone() const { return *view.btnDone; }
    void OnChoice();
    void LoadGame();

private:
    struct View {
        View(GameObject& root, const std::string& title);

        GameObject* choices;
        Button* btnDone;
        Text* txtAutoClose;
        AdmobNativeUI* nativeAds;
    };

    void OnEnable() override;
    void Update() override;
    void ShowCompleted() override;
    void HideStart() override;
    Sequence DelayDone();

    View view;
    float currentTime = 0;
    bool isSelected = false;
    bool waitClose = true;  // the game has not been told to go on yet
};

}  // namespace nm
