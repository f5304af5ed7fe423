#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nm {

// A note of a score. Times are in bars.
struct Note {
    double start = 0;
    double length = 0;
    float hz = 0;
    float strength = 1;
};

struct Score {
    std::vector<Note> notes;
    int bars = 0;
};

using Phrases = std::map<std::string, std::string, std::less<>>;

// Reads bars split by `|`, whose words share the bar equally: a pitch (`C#4`, `Bb2`), a chord (`A3+C4+E4`), a hard or
// soft hit (`x`, `o`), a hold (`-`) or a rest (`.`). A bar that is a phrase's name stands for that phrase's bars.
// Throws std::invalid_argument naming any other word.
Score ParseScore(std::string_view text, const Phrases& phrases = {});

}  // namespace nm
