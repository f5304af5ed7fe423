#pragma once

#include <string>

namespace nm {

class DataManager;

// The word being spelt in Endless. Its progress is kept in the player's record, so a word may take several runs.
class WordHunt {
public:
    // Those that the words are written in.
    static constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    explicit WordHunt(DataManager& data);

    const std::string& currentWord() const { return word; }
    int lettersFound() const;
    char nextLetter() const { return word.at(lettersFound()); }
    // False once this run has had its words.
    bool useLetter() const;

    // The last letter placed lies well behind the player, taken or missed. Both are route distances.
    bool wantsLetter(float playerPos) const;
    void OnLetterPlaced(float position) { currentLetterPos = position; }

    // True if that completes the word; NextWord must follow.
    bool Collect();
    // True if the word just finished was that of the daily quest.
    bool NextWord();

private:
    void GetWordData();

    DataManager& data;
    std::string word;
    int currentWordCount = 0;
    float currentLetterPos = 0;  // route distance
};

}  // namespace nm
