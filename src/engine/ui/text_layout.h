#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/font.h"

namespace nm {

// A UTF-8 text as lines of glyphs, measured in ems. <color=#RRGGBB> or <color=#RRGGBBAA> and </color>, in either
// case, colour what lies between them; anything else in angle brackets is text.
class TextLayout {
public:
    struct Letter {
        char32_t character = 0;
        Glyph glyph;
        std::optional<Color> color;
    };
    struct Line {
        size_t begin = 0, end = 0;  // of its letters
        float width = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, Typeface typeface, bool readsTags = true);

    // Breaks at newlines, and at spaces wherever a line would be longer than `width`.
    void Break(float width);

    const std::vector<Letter>& letters() const { return letters_; }
    const std::vector<Line>& lines() const { return lines_; }
    float width() const;
    // With no breaks but the newlines.
    float naturalWidth() const { return naturalWidth_; }
    // From the top of the first line's capitals to the last baseline.
    float inkHeight() const;

    static std::string WithoutTags(std::string_view text);

private:
    void AddLine(size_t begin, size_t end);

    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    float naturalWidth_ = 0;
};

// Takes the first character off a text that is not empty. A broken one reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

}  // namespace nm
