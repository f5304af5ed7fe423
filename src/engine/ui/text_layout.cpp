/*
 * Turns UTF-8 into letters with glyphs and colours, then groups them into lines by index. The
 * constructor takes tags and characters off the front of its view until none is left, and Break
 * can then run again for another width without reading the text anew. Break adds the last line
 * even if it is empty, so an empty text has one line, and its inkHeight() is CapHeight.
 */
#include "engine/ui/text_layout.h"

#include <bit>
#include <limits>

#include "engine/base/format.h"

namespace nm {
namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

// Takes a colour tag off the front of the text, if one is there.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    const size_t end = text.front() == '<' ? text.find('>') : text.npos;
    if (end == text.npos) return false;
    const std::string tag = ToLower(text.substr(0, end + 1));
    if (tag == ClosingTag) {
        // A closing tag with nothing to close is still swallowed.
        if (!colors.empty()) colors.pop_back();
    } else {
        if (!tag.starts_with(OpeningTag)) return false;
        const auto color = Color::Parse(text.substr(OpeningTag.size(), end - OpeningTag.size()));
        if (!color) return false;
        colors.push_back(*color);
    }
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t Broken = 0xFFFD;
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Broken;

    char32_t character = lead & (0x7F >> length);
    // The bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9. A byte that does not continue the
    // character stays in the text, to start the next one.
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Broken;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

TextLayout::TextLayout(std::string_view text, Typeface typeface, bool readsTags) {
    std::vector<Color> colors;
    while (!text.empty()) {
        if (readsTags && TakeTag(text, colors)) continue;
        const char32_t character = TakeCharacter(text);
        // Only the glyph becomes a space; the letter keeps its character, so Break still sees a
        // newline.
        const Glyph glyph = Fonts::Find(typeface, character < ' ' ? ' ' : character);
        letters_.push_back({character, glyph, colors.empty() ? std::nullopt : std::optional{colors.back()}});
    }
    Break(std::numeric_limits<float>::infinity());
    naturalWidth_ = width();
}

std::string TextLayout::WithoutTags(std::string_view text) {
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

void TextLayout::Break(float width) {
    lines_.clear();
    size_t begin = 0;
    size_t lastSpace = 0;
    float pen = 0;
    for (size_t i = 0; i < letters_.size(); ++i) {
        const char32_t character = letters_[i].character;
        pen += letters_[i].glyph.advance;
        if (character == ' ') {
            lastSpace = i;
        } else if (character == '\n' || (pen > width && lastSpace > begin)) {
            // Goes back to the space, so the letters after it are measured again on the next line.
            // With advances of 1 and a width of 5, "ab cd ef" breaks at its second space. A word
            // longer than the width has no space to go back to, and runs over.
            if (character != '\n') i = lastSpace;
            AddLine(begin, i);
            begin = i + 1;
            pen = 0;
        }
    }
    AddLine(begin, letters_.size());
}

void TextLayout::AddLine(size_t begin, size_t end) {
    Line& line = lines_.emplace_back(Line{begin, end, 0});
    for (size_t i = begin; i < end; ++i) line.width += letters_[i].glyph.advance;
}

float TextLayout::width() const {
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    return widest;
}

float TextLayout::inkHeight() const {
    return Fonts::CapHeight + Fonts::LineHeight * (static_cast<float>(lines_.size()) - 1);
}

}  // namespace nm
