/*
 * Plays one talk line by line as a chain of sequences. PrepareShow chooses the talk and has to
 * come before the popup is shown; ShowStart then dims the screen through Open, and Speak brings in
 * a speaker and types the line. CompleteLine shows it whole and starts the reading time, after
 * which AdvanceAfterReading calls OnSkip, just as a press does. OnSkip either completes the line,
 * starts the next one with the other speaker, or hides the popup after the last. The sequences and
 * the presses share stepCount, showFullConversation and canClick.
 */
#include "tutorials/story/pop_intro_game.h"

#include <fmt/core.h>

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/data/rules/daily_login.h"
#include "core/data/talks.h"
#include "core/ui/kit/kit.h"
#include "engine/base/json.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rehearsal.h"
#include "flow/route_controller.h"
#include "flow/steps/after_race_checks.h"
#include "flow/steps/race_launch.h"
#include "flow/ui_manager.h"
#include "services/consent/ump.h"

namespace nm {
namespace {

// Real seconds, so that a talk over a race that a lesson slows reads at its own pace.
constexpr float TypingSpeed = 0.02f;  // a letter
constexpr float ReadingTime = 2;
// Open and Speak take 1 + 0.5 + 0.1 = 1.6 seconds to reach the first letter, so this lock outlasts
// them. A press stops the typing sequence, and an earlier one would cut it off before the bubble
// is in place.
constexpr float FirstClickLock = 2;
// Longer than the 0.6 seconds that Speak needs before it types, for the same reason.
constexpr float ClickLock = 0.75f;
constexpr float DimTime = 1;
constexpr float RaceNowFadeTime = 0.6f;
constexpr float EntranceTime = 0.5f;
constexpr float BubbleFadeTime = 0.1f;

constexpr float Dimness = 0.8f;  // opacity

std::vector<Conversation> LoadTalks() {
    const Json list = Json::Load("data/talks.json")["talks"];
    std::vector<Conversation> talks;
    for (const Json& talk : list.Items()) {
        talks.push_back({talk["lines"].AsList<std::string>()});
        if (talks.back().conversation.empty()) talk["lines"].Fail("is empty");
    }
    // Talks are found by their place in the list, so a missing or extra one would shift the
    // others.
    if (talks.size() != Talks::Count) list.Fail(fmt::format("expected {} talks", Talks::Count));
    return talks;
}

// Takes the first day of the login calendar, whose gift is a car.
void ClaimFirstCar() {
    DataManager& data = TheData();
    TakeLoginDay(data.player, Time::utcNow());

    const auto& days = data.dailyRewardData.listDailyRewards;
    const auto carDay = std::ranges::find(days, DailyRewardType::NEWCAR, &DailyRewardItem::Type);
    // For a car gift, the amount is what GetCar looks the car up by.
    CarModel* car = carDay == days.end() ? nullptr : data.carData.GetCar(carDay->amount);
    // The exchange lets OnBuyCar run only if the car was still locked.
    if (car && !std::exchange(car->Unlock, true)) TheRoute().checks().OnBuyCar(*car);
    data.Save();
}

}  // namespace

PopIntroGame::PopIntroGame() : listConversation(LoadTalks()) {
    UseFade();
    view.btnSkip->onClick.Connect(*this, &PopIntroGame::OnSkip);
    view.btnRaceNow->onClick.Connect(*this, &PopIntroGame::OnRaceNow);
}

// Call it before each showing, since Open and Speak read what it stores.
void PopIntroGame::PrepareShow(bool woman, int id, Action onHide) {
    isConversationWomen = woman;
    idConversation = id;
    onHideAction = std::move(onHide);
    view.Arrange(UIManager::isRace());
    view.btnRaceNow->SetActive(id == Talks::Welcome);
}

void PopIntroGame::Rehearse(const std::vector<int>& talks) {
    // Leaves the race layout in place; PrepareShow arranges the view again for wherever the talk
    // is shown.
    view.Arrange(true);
    std::vector<std::string>& lines = view.txtConversation->mayShow;
    lines.clear();
    for (const int talk : talks) {
        for (size_t line = 0; line < listConversation.at(talk).conversation.size(); ++line)
            lines.push_back(LineOf(talk, line));
    }
    UiRehearsal::Queue(rectTransform(), false, 1, UiRehearsal::LargeDrawings::Too);
}

void PopIntroGame::ShowStart() {
    // Comes first, as it stops all sequences and would stop the two started below.
    ClearStage();
    stepCount = 0;
    showFullConversation = false;
    UnlockClickAfter(FirstClickLock);
    typing = StartSequence(Open());
}

void PopIntroGame::HideStart() {
    ClearStage();
    Call(onHideAction);
}

void PopIntroGame::ClearStage() {
    StopAllSequences();
    view.txtConversation->SetText("");
    // A fade still running would raise the alpha again, so it is killed before the part is made
    // clear.
    const auto clear = [](auto& part) {
        Tweens::Kill(part);
        part.SetAlpha(0);
    };
    clear(*view.backGround);
    clear(*view.imageWomen);
    clear(*view.imageMen);
    clear(*view.bubble);
    clear(*view.raceNowGroup);
}

Sequence PopIntroGame::Open() {
    Tweens::Fade(*this, *view.backGround, Dimness, DimTime);
    co_await WaitRealSeconds(DimTime);
    if (idConversation == Talks::Welcome) Tweens::Fade(*this, *view.raceNowGroup, 1, RaceNowFadeTime);
    co_await Speak(isConversationWomen);
}

Sequence PopIntroGame::Speak(bool woman) {
    isConversationWomen = woman;
    Tweens::Fade(*this, *view.bubble, 0, 0.2f);
    Tweens::Fade(*this, woman ? *view.imageMen : *view.imageWomen, 0, 0.4f);
    Tweens::Fade(*this, woman ? *view.imageWomen : *view.imageMen, 1, EntranceTime);
    co_await WaitRealSeconds(EntranceTime);
    // The old bubble faded out in 0.2 seconds, within the 0.5 just waited, so its jump to the
    // other side is not seen.
    view.PointBubbleAt(woman);
    Tweens::Fade(*this, *view.bubble, 1, BubbleFadeTime);
    co_await WaitRealSeconds(BubbleFadeTime);

    const std::string line = LineOf(idConversation, stepCount);
    // Counts letters in fractions, so the pace does not hang on the frame rate: a frame of 0.03
    // seconds adds 1.5. The first pass shows one letter, and as typed stays below the size, the
    // rounded count plus one never passes the end.
    for (float typed = 0; typed < line.size(); typed += Time::unscaledDelta() / TypingSpeed) {
        co_await WhileConsentIsAsked();
        view.txtConversation->SetText(line.substr(0, FloorToInt(typed) + 1));
        co_await NextFrame();
    }
    CompleteLine();
}

// The talk is for the player, who cannot follow it behind the consent form.
Sequence PopIntroGame::WhileConsentIsAsked() {
    while (UMP::IsAsking()) co_await NextFrame();
}

std::string PopIntroGame::LineOf(int talk, size_t step) const {
    std::string line = listConversation.at(talk).conversation.at(step);
    // One character replaces another, so the length that Speak counts by stays the same.
    std::ranges::replace(line, '*', '\n');
    return line;
}

// Reached when the typing ends, or from OnSkip when a press cuts it short.
void PopIntroGame::CompleteLine() {
    view.txtConversation->SetText(LineOf(idConversation, stepCount));
    showFullConversation = true;
    autoAdvance = StartSequence(AdvanceAfterReading());
}

Sequence PopIntroGame::AdvanceAfterReading() {
    for (float read = 0; read < ReadingTime; read += Time::unscaledDelta()) {
        co_await WhileConsentIsAsked();
        co_await NextFrame();
    }
    // OnSkip turns away calls while the lock is on, so it is lifted first. The call comes last
    // because OnSkip stops autoAdvance, which is this sequence.
    canClick = true;
    OnSkip();
}

void PopIntroGame::UnlockClickAfter(float seconds) {
    canClick = false;
    // An older timer left running could lift the new lock too early.
    clickUnlock.Stop();
    clickUnlock = StartSequence(UnlockAfter(seconds));
}

Sequence PopIntroGame::UnlockAfter(float seconds) {
    co_await WaitRealSeconds(seconds);
    canClick = true;
}

void PopIntroGame::OnSkip() {
    if (!canClick) return;
    UnlockClickAfter(ClickLock);
    typing.Stop();
    autoAdvance.Stop();
    // A line still being typed is completed, and CompleteLine sets the flag again. If the line was
    // already whole, the flag stays cleared for the next one.
    if (!std::exchange(showFullConversation, false)) return CompleteLine();

    view.txtConversation->SetText("");
    // In a talk of three lines, the press on the last takes stepCount from 2 to 3, and the popup
    // hides.
    if (++stepCount >= listConversation.at(idConversation).conversation.size()) return Hide();
    typing = StartSequence(Speak(!isConversationWomen));
}

void PopIntroGame::OnRaceNow() {
    SoundFX::ClickSnd();
    // Dropped before Hide, because HideStart calls whatever is stored here.
    onHideAction = nullptr;
    ClaimFirstCar();
    Hide();
    TheRoute().launch().OnReset(true);
}

}  // namespace nm
