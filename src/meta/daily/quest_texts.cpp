/*
 * Formats quest progress and the word hunt's word as display text, the latter with colour tags.
 */
#include "meta/daily/quest_texts.h"

#include <fmt/core.h>

#include "core/data/catalogues/daily_quest_data.h"
#include "engine/base/format.h"
#include "engine/base/math.h"

namespace nm {

std::string QuestProgressText(const ItemDailyQuest& quest) {
    // Capped at the target, so 7.3 out of 5 reads "5/5".
    const float progress = RoundTo(std::min(quest.CurrentValue, quest.ValueRequest), 1);
    return ToText(progress) + "/" + ToText(quest.ValueRequest);
}

std::string ColouredWord(const std::string& word, bool isBeingHunted, int lettersFound) {
    if (!isBeingHunted) return fmt::format("<color=#FFDF29>{}</color>", word);
    if (lettersFound <= 0 || lettersFound >= std::ssize(word)) return fmt::format("<color=#FFFFFF>{}</color>", word);
    // The checks above leave a count from 1 to one less than the length, so neither half is empty:
    // "NITRO" with 2 found splits into "NI" and "TRO".
    return fmt::format("<color=#FFDF29>{}</color><color=#FFFFFF>{}</color>", word.substr(0, lettersFound),
                       word.substr(lettersFound));
}

}  // namespace nm
