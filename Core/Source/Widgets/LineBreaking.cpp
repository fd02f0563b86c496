#include "Core/Source/Widgets/LineBreaking.h"

#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFontInterface.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <linebreak.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <mutex>

namespace zk {
namespace {

struct SSegment {
    uint32_t start;
    uint32_t end;
};

void InitialiseLineBreakTables() {
    static std::once_flag once;
    std::call_once(once, [] { init_linebreak(); });
}

bool IsAsciiBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 1 && byte <= 127 && std::isspace(byte) != 0;
}

// Whether the character ending at byte i is a hard line break (LF, VT, FF,
// CR, NEL, LS or PS).
bool EndsHardBreak(const std::string& text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    if (byte(i) >= 0x0A && byte(i) <= 0x0D) return true;
    if (i >= 1 && byte(i - 1) == 0xC2 && byte(i) == 0x85) return true;
    return i >= 2 && byte(i - 2) == 0xE2 && byte(i - 1) == 0x80 && (byte(i) == 0xA8 || byte(i) == 0xA9);
}

// One break class per byte. The library stops at a character cut by the end
// of the text and leaves the bytes after it unwritten: they are preset as
// inside a character, the end mark the library put before them moves to the
// last byte, so the cut character stays on its line.
std::vector<char> ComputeBreakClasses(const std::string& text) {
    std::vector<char> classes(text.size(), LINEBREAK_INSIDEACHAR);
    const std::string language = GetLanguage();
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(),
                        language.empty() ? nullptr : language.c_str(), classes.data());
    if (classes.empty() || classes.back() == LINEBREAK_MUSTBREAK) return classes;
    for (size_t m = classes.size() - 1; m-- > 0;) {
        if (classes[m] != LINEBREAK_MUSTBREAK) continue;
        if (!EndsHardBreak(text, m)) classes[m] = LINEBREAK_NOBREAK;
        break;
    }
    classes.back() = LINEBREAK_MUSTBREAK;
    return classes;
}

// Segments closed after every mandatory break; the last byte always is one.
std::vector<SSegment> FindParagraphs(const std::string& text, const std::vector<char>& classes) {
    std::vector<SSegment> segments;
    const auto length = static_cast<uint32_t>(text.size());
    uint32_t start = 0;
    for (uint32_t i = 1; i <= length; ++i) {
        if (classes[i - 1] != LINEBREAK_MUSTBREAK) continue;
        segments.push_back({start, i});
        start = i;
    }
    return segments;
}

// Trims ASCII blanks at both ends. With dropTrailing, a segment whose start
// reaches the end of the text is removed, and trimming stops there.
void TrimSegments(const std::string& text, std::vector<SSegment>& segments, bool dropTrailing) {
    const auto length = static_cast<uint32_t>(text.size());
    for (size_t k = 0; k < segments.size(); ++k) {
        SSegment& s = segments[k];
        while (s.start < s.end && IsAsciiBlank(text[s.start])) ++s.start;
        while (s.start < s.end && IsAsciiBlank(text[s.end - 1])) --s.end;
        if (dropTrailing && s.start >= length) {
            segments.resize(k);
            return;
        }
    }
}

// Pen positions and character widths of one paragraph, by byte, measured
// from the paragraph's first byte (so precision does not depend on where the
// paragraph lies in a long text).
class CParagraphMetrics {
public:
    CParagraphMetrics(const std::string& text, uint32_t begin, uint32_t end, IGfxFont& font) : m_Begin(begin) {
        const std::string paragraph = text.substr(begin, end - begin);
        m_Pen.assign(paragraph.size(), 0.0f);
        m_Width.assign(paragraph.size(), 0.0f);
        font.GetCharacterPositionsByByte(paragraph, static_cast<int>(paragraph.size()), m_Pen.data(), m_Width.data());
        for (size_t i = 1; i < m_Pen.size(); ++i) m_Monotone = m_Monotone && m_Pen[i] >= m_Pen[i - 1];
        for (float w : m_Width) m_SmallestWidth = std::min(m_SmallestWidth, w);
    }

    // The width of the byte range [s, e) of the text; 0 when empty.
    float Width(uint32_t s, uint32_t e) const {
        if (e <= s) return 0.0f;
        return Pen(e - 1) + m_Width[e - 1 - m_Begin] - Pen(s);
    }
    float Pen(uint32_t i) const { return m_Pen[i - m_Begin]; }
    // Pens never go back: then widths of longer ranges from one start never
    // shrink below the pen distance plus the smallest character width.
    bool IsMonotone() const { return m_Monotone; }
    float SmallestWidth() const { return m_SmallestWidth; }

private:
    uint32_t m_Begin;
    std::vector<float> m_Pen;
    std::vector<float> m_Width;
    bool m_Monotone = true;
    float m_SmallestWidth = std::numeric_limits<float>::max();
};

struct SWrapContext {
    const std::string& text;
    const std::vector<char>& classes;
    const CParagraphMetrics& metrics;
    float maxWidth;
};

// The end of a line broken after byte p: p + 1, without trailing blanks.
uint32_t LineEndAfter(const std::string& text, uint32_t start, uint32_t p) {
    uint32_t end = p + 1;
    while (end > start && IsAsciiBlank(text[end - 1])) --end;
    return end;
}

bool IsOpportunity(const SWrapContext& c, uint32_t p) { return c.classes[p] == LINEBREAK_ALLOWBREAK; }

// The last opportunity whose line fits, else the first one; false when the
// segment has none. With monotone pens the scan stops once no later line can
// fit, which gives the same answer as trying every opportunity from the last.
bool ChooseGreedyBreak(const SWrapContext& c, const SSegment& s, uint32_t& chosen) {
    bool found = false;
    bool fits = false;
    uint32_t first = 0;
    const bool canStop = c.metrics.IsMonotone();
    for (uint32_t p = s.start; p < s.end; ++p) {
        if (!IsOpportunity(c, p)) continue;
        if (!found) first = p;
        found = true;
        const uint32_t end = LineEndAfter(c.text, s.start, p);
        if (c.metrics.Width(s.start, end) <= c.maxWidth) {
            chosen = p;
            fits = true;
        } else if (canStop && end > s.start &&
                   c.metrics.Pen(end - 1) - c.metrics.Pen(s.start) + c.metrics.SmallestWidth() > c.maxWidth) {
            break;
        }
    }
    if (found && !fits) chosen = first;
    return found;
}

bool RestFits(const SWrapContext& c, const SSegment& s, uint32_t q) {
    uint32_t restStart = q + 1;
    while (restStart < s.end && IsAsciiBlank(c.text[restStart])) ++restStart;
    return c.metrics.Width(restStart, s.end) <= c.maxWidth;
}

// The smallest opportunity after which the rest of the segment fits on one
// line; the last opportunity when no rest fits. Rests only shrink towards
// the end, so with monotone pens the scan runs back from the end and stops
// at the first rest that does not fit.
uint32_t FindBalancedStart(const SWrapContext& c, const SSegment& s) {
    uint32_t last = s.end;
    uint32_t best = s.end;
    for (uint32_t q = s.end; q-- > s.start;) {
        if (!IsOpportunity(c, q)) continue;
        if (last == s.end) last = q;
        if (RestFits(c, s, q))
            best = q;
        else if (c.metrics.IsMonotone())
            break;
    }
    return best != s.end ? best : last;
}

// The 70 % move of the break from the greedy choice towards the earliest
// break that leaves a fitting last line.
uint32_t BalanceLastLine(const SWrapContext& c, const SSegment& s, uint32_t greedy) {
    const uint32_t balanced = FindBalancedStart(c, s);
    if (balanced >= greedy) return greedy;
    const auto step = static_cast<uint32_t>(static_cast<float>(greedy - balanced) * 0.7f);
    const uint32_t target = balanced + step;
    for (uint32_t p = std::max(target, balanced); p <= greedy; ++p)
        if (IsOpportunity(c, p)) return p;
    return greedy;
}

void WrapParagraph(const SWrapContext& c, SSegment segment, bool adjustLastLine, std::vector<SSegment>& out) {
    for (;;) {
        uint32_t chosen = 0;
        if (c.metrics.Width(segment.start, segment.end) <= c.maxWidth || !ChooseGreedyBreak(c, segment, chosen)) {
            out.push_back(segment);
            return;
        }
        if (adjustLastLine) chosen = BalanceLastLine(c, segment, chosen);
        const uint32_t lineEnd = LineEndAfter(c.text, segment.start, chosen);
        if (lineEnd >= segment.end || chosen + 1 >= segment.end) {
            out.push_back(segment);
            return;
        }
        out.push_back({segment.start, lineEnd});
        segment.start = chosen + 1;
    }
}

void EmitLines(const std::string& text, const std::vector<SSegment>& segments, std::vector<std::string>& lines,
               std::vector<uint32_t>& lineStarts) {
    lines.reserve(segments.size());
    lineStarts.reserve(segments.size());
    for (const SSegment& s : segments) {
        lines.emplace_back(text, s.start, s.end - s.start);
        lineStarts.push_back(s.start);
    }
}

}  // namespace

void BreakTextIntoLines(const std::string& text, float maxWidth, IGfxFont* font, bool adjustLastLine,
                        std::vector<std::string>& lines, std::vector<uint32_t>& lineStarts) {
    lines.clear();
    lineStarts.clear();
    InitialiseLineBreakTables();
    if (!font || text.empty() || Utf8Length(text) == 0) return;
    const std::vector<char> classes = ComputeBreakClasses(text);
    const std::vector<SSegment> paragraphs = FindParagraphs(text, classes);
    std::vector<SSegment> trimmed = paragraphs;
    TrimSegments(text, trimmed, true);
    std::vector<SSegment> wrapped;
    for (size_t k = 0; k < trimmed.size(); ++k) {
        const CParagraphMetrics metrics(text, paragraphs[k].start, paragraphs[k].end, *font);
        const SWrapContext context{text, classes, metrics, maxWidth};
        WrapParagraph(context, trimmed[k], adjustLastLine, wrapped);
    }
    EmitLines(text, wrapped, lines, lineStarts);
}

std::string ReplaceEscapedNewlines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void SplitParagraphs(const std::string& text, std::vector<std::string>& lines, std::vector<uint32_t>& lineStarts) {
    lines.clear();
    lineStarts.clear();
    InitialiseLineBreakTables();
    if (text.empty()) return;
    std::vector<SSegment> segments = FindParagraphs(text, ComputeBreakClasses(text));
    TrimSegments(text, segments, false);
    EmitLines(text, segments, lines, lineStarts);
}

}  // namespace zk
