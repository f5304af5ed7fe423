/*
 * Turns the text of a score into timed notes. ParseScore hands it to a ScoreWriter, which cuts it
 * into bars and words and puts the bars of a phrase in place of its name. The count of bars so far
 * places each new note, and an index into the notes tells a hold what to lengthen, across bar
 * lines too.
 */
#include "art/sounds/score.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace nm {
namespace {

constexpr float ConcertA = 440;  // Hz
constexpr float SoftHit = 0.45f;

// Empty pieces are dropped, so doubled spaces do no harm, but a bar of nothing but spaces is still
// a bar, and a silent one. The words are views into `text`, which must outlive them.
std::vector<std::string_view> Words(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

float PitchOf(std::string_view name) {
    // A letter's place in this string is its distance from C in semitones: C is 0, E 4, F 5, A 9.
    constexpr std::string_view Semitones = "C D EF G A B";
    const size_t letter = Semitones.find(name.front());
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const int octave = name.back() - '0';
    if (letter == std::string_view::npos || (name.size() != 2 && !sharp && !flat) || octave < 0 || octave > 8)
        throw std::invalid_argument(fmt::format("'{}' is neither a note nor a phrase", name));
    // For C#4 this is 0 - 9 + 1 + 0 = -8 semitones, which gives about 277.2 Hz.
    const int fromConcertA = static_cast<int>(letter) - 9 + sharp - flat + (octave - 4) * 12;
    return ConcertA * std::exp2(static_cast<float>(fromConcertA) / 12);
}

// Builds a score bar by bar, remembering which notes a hold would lengthen.
class ScoreWriter {
public:
    Score score;

    void AddBars(std::string_view text, const Phrases& phrases) {
        for (std::string_view bar : Words(text, '|')) {
            const auto words = Words(bar, ' ');
            const auto phrase = words.size() == 1 ? phrases.find(words.front()) : phrases.end();
            if (phrase != phrases.end())
                AddBars(phrase->second, {});
            else
                AddBar(words);
        }
    }

private:
    // The first note of the last word that was not a hold. After a rest it equals the number of
    // notes, so a hold then lengthens nothing.
    size_t firstSounding = 0;

    // In the bar `C4 - E4 .` each word takes a quarter: C4 starts at 0 and lasts 0.5, E4 starts at
    // 0.5 and lasts 0.25.
    void AddBar(const std::vector<std::string_view>& words) {
        for (size_t i = 0; i < words.size(); ++i) {
            const double step = 1.0 / static_cast<double>(words.size());
            AddWord(words[i], score.bars + static_cast<double>(i) * step, step);
        }
        ++score.bars;
    }

    void AddWord(std::string_view word, double start, double step) {
        if (word == "-") {
            for (size_t i = firstSounding; i < score.notes.size(); ++i) score.notes[i].length += step;
            return;
        }
        firstSounding = score.notes.size();
        if (word == "x" || word == "o") {
            score.notes.push_back({start, step, ConcertA, word == "x" ? 1 : SoftHit});
        } else if (word != ".") {
            for (std::string_view name : Words(word, '+')) score.notes.push_back({start, step, PitchOf(name), 1});
        }
    }
};

}  // namespace

Score ParseScore(std::string_view text, const Phrases& phrases) {
    ScoreWriter writer;
    writer.AddBars(text, phrases);
    return std::move(writer.score);
}

}  // namespace nm
