#include "Core/Source/RTTI/Console/CmdLexer.h"

#include "ZarnelKernel/Source/Utilities/TextUtils.h"

#include <array>
#include <cstring>
#include <string_view>

namespace zk {
namespace {

// Longest forms first: the first entry whose characters all match wins.
constexpr std::string_view kPunctuation[] = {
    "<<=", ">>=", "...", "==", "!=", "&&", "||", "<=", ">=", "<<", ">>", "+=", "-=", "*=", "/=", "%=",
    "++",  "--",  "::",  "..", "+",  "-",  "*",  "/",  "%",  "=",  "<",  ">",  "[",  "]",  "{",  "}",
    "(",   ")",   ";",   "#",  ":",  ".",  ",",  "?",  "~",  "!",  "&",  "'",  "|",  "\"", "@",
};
constexpr int kPunctuationCount = static_cast<int>(std::size(kPunctuation));
static_assert(kPunctuationCount == 47);

// First character -> first entry, entries chained by first character in
// table order.
struct PunctuationIndex {
    std::array<int, 256> first;
    std::array<int, kPunctuationCount> next;

    PunctuationIndex() {
        first.fill(-1);
        next.fill(-1);
        std::array<int, 256> last;
        last.fill(-1);
        for (int i = 0; i < kPunctuationCount; ++i) {
            const auto c = static_cast<unsigned char>(kPunctuation[i][0]);
            if (first[c] < 0)
                first[c] = i;
            else
                next[last[c]] = i;
            last[c] = i;
        }
    }
};

const PunctuationIndex& GetPunctuationIndex() {
    static const PunctuationIndex index;
    return index;
}

bool IsDotGroup(std::string_view entry) { return entry == ".." || entry == "..."; }
bool IsSpace(char c) { return static_cast<unsigned char>(c) < 0x21; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool CmdLexer::Load(const std::string& text) {
    if (m_Loaded) return false;
    GetPunctuationIndex();
    // Up to the first NUL, like the zero-terminated copy it stands for.
    m_Text.assign(text.c_str());
    m_Pos = 0;
    m_Line = 1;
    m_LineStart = 0;
    m_Loaded = true;
    return true;
}

char CmdLexer::Peek(size_t ahead) const {
    const size_t at = m_Pos + ahead;
    return at < m_Text.size() ? m_Text[at] : '\0';
}

bool CmdLexer::IsPunctuationChar(char c) const {
    if (c == '\0') return false;
    if (c == '"' && (m_Options & kQuoteIsPunctuation) == 0) return false;
    return GetPunctuationIndex().first[static_cast<unsigned char>(c)] >= 0;
}

void CmdLexer::SkipWhitespaceAndComments() {
    while (m_Pos < m_Text.size()) {
        const char c = m_Text[m_Pos];
        if (IsSpace(c)) {
            if (c == '\n') {
                ++m_Line;
                m_LineStart = m_Pos + 1;
            }
            ++m_Pos;
        } else if (c == '/' && Peek(1) == '/') {
            while (m_Pos < m_Text.size() && m_Text[m_Pos] != '\n') ++m_Pos;
        } else if (c == '/' && Peek(1) == '*') {
            m_Pos += 2;
            while (m_Pos < m_Text.size() && !(m_Text[m_Pos] == '*' && Peek(1) == '/')) {
                if (m_Text[m_Pos] == '\n') {
                    ++m_Line;
                    m_LineStart = m_Pos + 1;
                }
                ++m_Pos;
            }
            m_Pos = m_Pos < m_Text.size() ? m_Pos + 2 : m_Pos;
        } else {
            return;
        }
    }
}

void CmdLexer::ReadNumber(SCmdToken& token) {
    token.kind = SCmdToken::kNumber;
    if (Peek() == '0' && Peek(1) == 'x') {
        m_Pos += 2;
        uint64_t value = 0;
        while (HexDigitValue(Peek()) >= 0) {
            value = value * 16 + static_cast<uint64_t>(HexDigitValue(Peek()));
            token.text += Peek();
            ++m_Pos;
        }
        token.intValue = static_cast<int64_t>(value);
        token.floatValue = static_cast<float>(token.intValue);
        return;
    }
    const bool negative = Peek() == '-';
    if (negative) token.text += m_Text[m_Pos++];
    uint64_t integer = 0;
    while (IsDigit(Peek())) {
        integer = integer * 10 + static_cast<uint64_t>(Peek() - '0');
        token.text += m_Text[m_Pos++];
    }
    float value = static_cast<float>(integer);
    if (Peek() == '.') {
        token.isFloat = true;
        token.text += m_Text[m_Pos++];
        float scale = 0.1f;
        while (IsDigit(Peek())) {
            value += static_cast<float>(Peek() - '0') * scale;
            scale /= 10.0f;
            token.text += m_Text[m_Pos++];
        }
    }
    if (Peek() == 'f') {
        token.isFloat = true;
        token.text += m_Text[m_Pos++];
    }
    if (negative) value = -value;
    const int64_t signedInteger = negative ? -static_cast<int64_t>(integer) : static_cast<int64_t>(integer);
    if (token.isFloat) {
        token.floatValue = value;
        // Truncated toward zero; out-of-range floats keep the parsed integer part.
        token.intValue = (value > -9.2e18f && value < 9.2e18f) ? static_cast<int64_t>(value) : signedInteger;
    } else {
        token.intValue = signedInteger;
        token.floatValue = static_cast<float>(signedInteger);
    }
}

bool CmdLexer::ReadPunctuation(SCmdToken& token) {
    const PunctuationIndex& index = GetPunctuationIndex();
    const char c = Peek();
    if (c == '"' && (m_Options & kQuoteIsPunctuation) == 0) return false;
    for (int i = index.first[static_cast<unsigned char>(c)]; i >= 0; i = index.next[i]) {
        const std::string_view entry = kPunctuation[i];
        if (IsDotGroup(entry) && (m_Options & kDotPunctuation) == 0) continue;
        if (m_Text.compare(m_Pos, entry.size(), entry) != 0) continue;
        token.kind = SCmdToken::kPunctuation;
        token.text.assign(entry);
        m_Pos += entry.size();
        return true;
    }
    return false;
}

bool CmdLexer::ReadBoolean(SCmdToken& token) {
    for (const std::string_view word : {std::string_view("true"), std::string_view("false")}) {
        size_t i = 0;
        while (i < word.size() && LowerAscii(Peek(i)) == word[i]) ++i;
        if (i < word.size()) continue;
        const char after = Peek(word.size());
        const bool ends =
            after == '\0' || IsSpace(after) || ((m_Options & kPunctuationEndsWord) != 0 && IsPunctuationChar(after));
        if (!ends) return false;
        token.kind = SCmdToken::kBoolean;
        token.text = m_Text.substr(m_Pos, word.size());
        token.intValue = word == "true" ? 1 : 0;
        token.floatValue = static_cast<float>(token.intValue);
        m_Pos += word.size();
        return true;
    }
    return false;
}

void CmdLexer::ReadEscape(std::string& out) {
    ++m_Pos;  // the backslash
    const char c = Peek();
    if (c == '\0') return;
    ++m_Pos;
    switch (c) {
        case '"':
            out += '"';
            break;
        case '\'':
            out += '\'';
            break;
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        default:
            break;  // unknown pairs are dropped
    }
}

void CmdLexer::ReadWord(SCmdToken& token) {
    token.kind = SCmdToken::kWord;
    while (m_Pos < m_Text.size()) {
        const char c = m_Text[m_Pos];
        if (IsSpace(c)) break;
        if ((m_Options & kPunctuationEndsWord) != 0 && IsPunctuationChar(c)) break;
        if (c == '\\') {
            if ((m_Options & kEscapeEndsWord) != 0 && !token.text.empty()) break;
            ReadEscape(token.text);
            continue;
        }
        if (c == '"' && (m_Options & kQuoteIsPunctuation) == 0) {
            token.quoted = true;
            ++m_Pos;
            while (m_Pos < m_Text.size()) {
                const char q = m_Text[m_Pos];
                if (q == '"') {
                    ++m_Pos;
                    break;
                }
                // Quoted text never runs over a line end or another control byte.
                if (static_cast<unsigned char>(q) < 0x20) break;
                if (q == '\\') {
                    ReadEscape(token.text);
                    continue;
                }
                token.text += q;
                ++m_Pos;
            }
            continue;
        }
        token.text += c;
        ++m_Pos;
    }
}

bool CmdLexer::ReadToken(SCmdToken& token) {
    const char c = Peek();
    if (IsDigit(c) || (c == '-' && IsDigit(Peek(1)))) {
        ReadNumber(token);
        return true;
    }
    if (ReadPunctuation(token)) return true;
    if (ReadBoolean(token)) return true;
    ReadWord(token);
    // An empty unquoted word (a dropped escape pair) is no token.
    return !token.text.empty() || token.quoted;
}

bool CmdLexer::NextToken(SCmdToken& token) {
    if (!m_Loaded) return false;
    for (;;) {
        SkipWhitespaceAndComments();
        if (m_Pos >= m_Text.size()) return false;
        token = SCmdToken();
        token.line = m_Line;
        token.begin = m_Pos;
        if (ReadToken(token)) {
            token.end = m_Pos;
            return true;
        }
    }
}

}  // namespace zk
