#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

// The lines of one talk. The two speakers take turns, and a "*" breaks a line.
struct Conversation {
    std::vector<std::string> conversation;
};

// Plays a talk between the mechanic and the racer, typed into a bubble, over whatever is on screen.
class PopIntroGame : public PopupBase {
public:
    PopIntroGame();

    // `onHide` runs as the talk closes, unless the player leaves it by the race-now button.
    void PrepareShow(bool isConversationWomen, int idConversation, Action onHide);
    // Paints ahead the talks that a race may come to, laid out over the race, so that no frame of it paints their
    // lines, bubble or faces.
    void Rehearse(const std::vector<int>& talks);
    // Completes the line being typed, or moves on from a complete one.
    void OnSkip();
    void OnRaceNow();

private:
    struct View {
        explicit View(GameObject& root);
        // Over a running race the talk keeps to a strip at the top, and leaves the road and the pedals free.
        void Arrange(bool overRace);
        void PointBubbleAt(bool woman) const;

        Panel* backGround;
        Image *imageWomen, *imageMen;
        Button *btnSkip, *btnRaceNow;
        CanvasGroup *raceNowGroup, *bubble;
        GameObject *nameWomen, *nameMen;
        Text *txtConversation, *hint;
        float bubbleSway = 0;  // away from the speaker
    };

    void ShowStart() override;
    void HideStart() override;
    void ClearStage();
    Sequence Open();
    Sequence Speak(bool woman);
    void CompleteLine();
    Sequence AdvanceAfterReading();
    Sequence WhileConsentIsAsked();
    void UnlockClickAfter(float seconds);
    Sequence UnlockAfter(float seconds);
    std::string LineOf(int talk, size_t line) const;

    View view{gameObject()};
    std::vector<Conversation> listConversation;
    int idConversation = 0;
    Action onHideAction;

    size_t stepCount = 0;  // the line
    bool isConversationWomen = true;
    bool showFullConversation = false;
    bool canClick = false;
    RunningSequence typing, autoAdvance, clickUnlock;
};

}  // namespace nm
