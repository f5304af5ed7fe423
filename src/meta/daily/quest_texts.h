#pragma once

#include <string>

namespace nm {

struct ItemDailyQuest;

// "2.5/5": the progress to one decimal, over the target.
std::string QuestProgressText(const ItemDailyQuest& quest);

// The day's word with the letters found so far in amber. Once the hunt has moved on, all of it is.
std::string ColouredWord(const std::string& word, bool isBeingHunted, int lettersFound);

}  // namespace nm
