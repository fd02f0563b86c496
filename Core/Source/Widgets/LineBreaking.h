#pragma once
// Breaking UTF-8 text into lines with the Unicode line-break rules
// (libunibreak), wrapped to a width measured with a font. Offsets are byte
// offsets into the text.

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

class IGfxFont;

// Paragraphs at mandatory breaks, trimmed of ASCII blanks at both ends, then
// wrapped greedily at allowed breaks so that each line fits maxWidth (a word
// wider than maxWidth stays one line). With adjustLastLine a short last line
// takes over part of the line above. Nothing without a font, for an empty
// text or a text without a code point. lineStarts holds each line's first
// byte in text.
void BreakTextIntoLines(const std::string& text, float maxWidth, IGfxFont* font, bool adjustLastLine,
                        std::vector<std::string>& lines, std::vector<uint32_t>& lineStarts);

// Dictionary texts write a line break as the two characters backslash and
// n: each such pair becomes one newline.
std::string ReplaceEscapedNewlines(const std::string& text);

// The trimmed paragraphs alone, without wrapping (no font needed).
void SplitParagraphs(const std::string& text, std::vector<std::string>& lines, std::vector<uint32_t>& lineStarts);

}  // namespace zk
