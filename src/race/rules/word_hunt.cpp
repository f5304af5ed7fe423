/*
 * Tracks the word being spelt, when its next letter is due, and the move to the next word. Letters
 * found live in the player's record; the words finished in this run are counted here.
 */
#include "race/rules/word_hunt.h"

#include "core/data/data_manager.h"
#include "core/data/saturating.h"

namespace nm {
namespace {

constexpr int MaxWord = 3;
constexpr float LetterSpacing = 110;  // metres

}  // namespace

WordHunt::WordHunt(DataManager& data) : data(data) {
    GetWordData();
}

void WordHunt::GetWordData() {
    word = data.currentWordData();
    // The saved count may belong to a longer word.
    if (lettersFound() < 0 || lettersFound() >= std::ssize(word)) data.player.currentLetterID = 0;
}

int WordHunt::lettersFound() const {
    return data.player.currentLetterID;
}

bool WordHunt::useLetter() const {
    return currentWordCount < MaxWord && !word.empty();
}

bool WordHunt::wantsLetter(float playerPos) const {
    return useLetter() && playerPos > currentLetterPos + LetterSpacing;
}

bool WordHunt::Collect() {
    // On completion the count equals the word's length, where nextLetter() would throw, until
    // NextWord() resets it.
    return ++data.player.currentLetterID >= std::ssize(word);
}

bool WordHunt::NextWord() {
    PlayerModel& player = data.player;
    // Must be read before currentWordID moves on.
    const bool wasDaily = player.currentWordID == player.indexDailyText;
    AddSaturating(player.currentWordID, 1);
    player.currentLetterID = 0;
    ++currentWordCount;
    GetWordData();
    return wasDaily;
}

}  // namespace nm
