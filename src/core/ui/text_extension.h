#pragma once

#include <string>

#include "engine/base/action.h"

namespace nm {

class Text;

namespace TextExtension {

// Counts a text from one number to another, ends with a pulse, and then calls back. It takes over from an earlier
// count. A hidden text just gets the last number, and no call. The format is a pattern of FormatNumber.
void DONumber(Text* target, double startValue, double endValue, float duration, const std::string& format = "#0",
              Action actionOnDone = nullptr);

}  // namespace TextExtension
}  // namespace nm
