#pragma once

#include "core/ui/popup_base.h"
#include "flow/race_figures.h"
#include "flow/race_setup.h"

namespace nm {

// OUTLINE
class UIComplete : public PopupBase {
public:
    void PrepareDataMission(const RaceFigures&, int /*level*/, bool /*forLose*/) {}
    void OnPrepareCompleteSpeacialLevel(const RaceFigures&) {}
    void OnPrepareCompleteDual(const RaceFigures&, bool /*canWin*/, int /*level*/, bool /*isCrash*/) {}
    void PrepareCompleteChallenge(const RaceFigures&, int /*level*/, ChallengeType, int /*target*/) {}
    void OnPrepareCompleteEndless(const RaceFigures&) {}
};

}  // namespace nm
