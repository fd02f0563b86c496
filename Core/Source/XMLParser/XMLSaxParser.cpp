#include "Core/Source/XMLParser/XMLSaxParser.h"

#include "Core/Source/XMLParser/XMLEntities.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zk {

namespace {

const char kXMLSaxParserSource[] = "Core/Source/XMLParser/XMLSaxParser";

inline bool IsSpace(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Bytes that end a tag name: white space, '>' and '/'.
inline bool EndsTagName(char c) { return IsSpace(c) || c == '>' || c == '/'; }

// Most runs the parser looks across are a few bytes long (values, the
// indentation between tags), where eight bytes compared at a time beat both
// a byte loop and a library call.
constexpr uint64_t kXMLSaxOnes = 0x0101010101010101ull;
constexpr uint64_t kXMLSaxHighBits = 0x8080808080808080ull;

// High bit set in each byte of word equal to c's byte; exact up to the first
// match (bytes after it may report false matches).
inline uint64_t XMLBytesEqual(uint64_t word, uint64_t pattern) {
    const uint64_t x = word ^ pattern;
    return (x - kXMLSaxOnes) & ~x & kXMLSaxHighBits;
}

// The first c in [from, end), or null; mayHoldReference is cleared when the
// bytes before it surely hold no '&' (set when they may).
inline char* FindXMLByteNotingReferences(char* from, char* end, char c, bool& mayHoldReference) {
    const uint64_t pattern = kXMLSaxOnes * static_cast<unsigned char>(c);
    const uint64_t ampersands = kXMLSaxOnes * static_cast<unsigned char>('&');
    uint64_t seen = 0;
    while (end - from >= 8) {
        uint64_t word;
        std::memcpy(&word, from, sizeof word);
        const uint64_t hit = XMLBytesEqual(word, pattern);
        const uint64_t amp = XMLBytesEqual(word, ampersands);
        if (hit) {
            // Only an '&' below the first hit counts (the lowest '&' bit is
            // exact).
            mayHoldReference = seen || (amp & ((hit & (~hit + 1)) - 1));
            return from + (__builtin_ctzll(hit) >> 3);
        }
        seen |= amp;
        from += 8;
    }
    bool ampersand = seen != 0;
    for (; from < end; ++from) {
        if (*from == c) {
            mayHoldReference = ampersand;
            return from;
        }
        ampersand |= *from == '&';
    }
    mayHoldReference = true;
    return nullptr;
}

// An end tag's name (with the bytes up to its '>') closes the open element:
// the same name, then white space at most.
bool ClosesElement(const char* endName, const char* openName) {
    const size_t length = std::strlen(openName);
    if (std::strncmp(endName, openName, length) != 0) return false;
    for (const char* rest = endName + length; *rest; ++rest)
        if (!IsSpace(*rest)) return false;
    return true;
}

// The first c in [from, end), or null.
inline char* FindXMLByte(char* from, char* end, char c) {
    bool ignored = true;
    return FindXMLByteNotingReferences(from, end, c, ignored);
}

}  // namespace

CXMLSaxParser::~CXMLSaxParser() = default;

bool CXMLSaxParser::Open(const std::shared_ptr<IStreamReader>& reader, uint32_t size) {
    m_PendingName = nullptr;
    m_HiddenLineFeeds.clear();
    m_DecodedLineFeeds.clear();
    m_FailedAt = nullptr;
    m_ErrorPosition = SXMLPosition();
    m_TagOpened = false;
    m_TagStart = nullptr;
    m_WrittenEndTag = false;
    m_Open.clear();
    m_HiddenFrom = 0;
    m_CutShort = false;
    if (!m_Buffer.OpenFile(reader, size)) {
        m_Error = true;
        return false;
    }
    m_Error = false;
    m_State = kExpectTag;
    return true;
}

SXMLPosition CXMLSaxParser::PositionOf(const char* at) const {
    const char* const start = m_Buffer.m_Start;
    const auto hiddenBefore = std::lower_bound(m_HiddenLineFeeds.begin(), m_HiddenLineFeeds.end(), at);
    const auto decodedBefore = std::lower_bound(m_DecodedLineFeeds.begin(), m_DecodedLineFeeds.end(), at);
    const long lineFeeds = std::count(start, at, '\n') + (hiddenBefore - m_HiddenLineFeeds.begin()) -
                           (decodedBefore - m_DecodedLineFeeds.begin());

    // The line starts after the document's last line feed before the
    // position: a visible one that no reference produced, or a hidden one.
    const char* lineStart = start;
    for (const char* limit = at; limit > start;) {
        const char* found = static_cast<const char*>(memrchr(start, '\n', static_cast<size_t>(limit - start)));
        if (!found) break;
        if (!std::binary_search(m_DecodedLineFeeds.begin(), m_DecodedLineFeeds.end(), found)) {
            lineStart = found + 1;
            break;
        }
        limit = found;
    }
    if (hiddenBefore != m_HiddenLineFeeds.begin()) lineStart = std::max(lineStart, *(hiddenBefore - 1) + 1);
    // Decoding keeps byte distances (freed bytes are zeroed, not moved), so
    // the column counts the document's bytes.
    return SXMLPosition{static_cast<int>(1 + lineFeeds), static_cast<int>(at - lineStart + 1)};
}

bool CXMLSaxParser::NextElement(SXMLElement& element) {
    element.Reset();
    if (!m_Buffer.m_Start) return false;

    m_FailedAt = nullptr;
    bool result = false;
    for (;;) {
        result = ParseNext(element);
        if (!result) {
            // The input ran out without a fault of its own.
            if (!m_FailedAt) CheckEndOfInput();
            break;
        }
        if (!TrackNesting(element)) {
            result = false;
            break;
        }
        if (!IsHidden(element)) break;
        element.Reset();
    }

    if (m_Error) {
        m_ErrorPosition = PositionOf(m_FailedAt ? m_FailedAt : m_Buffer.m_Cur);
        LogError(kXMLSaxParserSource, __LINE__, "zk::CXMLSaxParser::NextElement", 0,
                 "Error in '%s' XML file around the '%s' element at %i line, column %i", m_Buffer.m_Name.c_str(),
                 element.name ? element.name : "(null)", m_ErrorPosition.line, m_ErrorPosition.column);
    }
    return result;
}

bool CXMLSaxParser::ParseNext(SXMLElement& element) {
    switch (m_State) {
        case kPendingEnd:
            return ParseTagEnd(element, true);
        case kAfterStartTag:
            return ParseContent(element);
        default:
            return ParseTagStart(element);
    }
}

bool CXMLSaxParser::TrackNesting(const SXMLElement& element) {
    if (element.type == EXMLElement::START) {
        // A self-closed element is closed already.
        if (m_State != kPendingEnd) m_Open.push_back(element.name);
        return true;
    }
    if (element.type != EXMLElement::END || !m_WrittenEndTag) return true;
    const char* const function = "zk::CXMLSaxParser::NextElement";
    if (m_Open.empty()) {
        LogError(kXMLSaxParserSource, __LINE__, function, 0, "Bad XML: end tag '%s' closes no open element",
                 element.name);
        Fail(m_TagStart);
        return false;
    }
    if (!ClosesElement(element.name, m_Open.back())) {
        LogError(kXMLSaxParserSource, __LINE__, function, 0, "Bad XML: end tag '%s' doesn't close the element '%s'",
                 element.name, m_Open.back());
        Fail(m_TagStart);
        return false;
    }
    m_Open.pop_back();
    return true;
}

bool CXMLSaxParser::IsHidden(const SXMLElement& element) {
    if (m_HiddenFrom == 0) {
        // The text is reported; what else its element holds is not.
        if (element.type == EXMLElement::TEXT) m_HiddenFrom = m_Open.size();
        return false;
    }
    // The end tag of the text's element is the last hidden event.
    if (m_Open.size() < m_HiddenFrom) m_HiddenFrom = 0;
    return true;
}

void CXMLSaxParser::CheckEndOfInput() {
    if (m_Open.empty()) return;
    LogError(kXMLSaxParserSource, __LINE__, "zk::CXMLSaxParser::NextElement", 0,
             "Bad XML: the input ends inside the '%s' element", m_Open.back());
    FailCutShort(m_Buffer.m_End);
}

void CXMLSaxParser::Fail(const char* at) {
    m_Error = true;
    m_FailedAt = at;
    m_CutShort = false;
}

void CXMLSaxParser::FailCutShort(const char* at) {
    Fail(at);
    m_CutShort = true;
}

void CXMLSaxParser::SkipSpace() {
    char* cur = m_Buffer.m_Cur;
    char* const end = m_Buffer.m_End;
    while (cur < end && IsSpace(*cur)) ++cur;
    m_Buffer.m_Cur = cur;
}

void CXMLSaxParser::RememberHiddenLineFeed(const char* at) { m_HiddenLineFeeds.push_back(at); }

bool CXMLSaxParser::SkipPast(const char* marker, size_t length) {
    char*& cur = m_Buffer.m_Cur;
    const std::string_view rest(cur, static_cast<size_t>(m_Buffer.m_End - cur));
    const size_t found = rest.find(std::string_view(marker, length));
    if (found == std::string_view::npos) {
        cur = m_Buffer.m_End;
        return false;
    }
    cur += found + length;
    return true;
}

void CXMLSaxParser::DecodeInPlace(char* text, size_t length) { DecodeXMLReferences(text, length, &m_DecodedLineFeeds); }

bool CXMLSaxParser::ParseTagStart(SXMLElement& element) {
    char*& cur = m_Buffer.m_Cur;
    char* const end = m_Buffer.m_End;
    for (;;) {
        char* open = nullptr;
        if (m_TagOpened) {
            // The '<' ended the text before it and was overwritten.
            m_TagOpened = false;
            open = cur - 1;
        } else {
            // Everything outside tags that is not reported as text is skipped.
            open = FindXMLByte(cur, end, '<');
            if (!open) {
                cur = end;  // the normal end of a document
                return false;
            }
            cur = open + 1;
        }
        m_TagStart = open;
        if (cur == end) {
            LogError(kXMLSaxParserSource, __LINE__, "zk::CXMLSaxParser::ParseTagStart", 0,
                     "Bad XML: the input ends inside a tag");
            FailCutShort(open);
            return false;
        }

        const char kind = *cur;
        if (kind == '?') {
            // Declarations and processing instructions.
            if (!SkipPast(">", 1)) {
                LogError(kXMLSaxParserSource, __LINE__, "zk::CXMLSaxParser::ParseTagStart", 0,
                         "Bad XML: couldn't find end of declaration");
                FailCutShort(open);
                return false;
            }
            continue;
        }
        if (kind == '!') {
            ++cur;
            if (cur < end && *cur == '[') {
                // A CDATA section ends at "]]>": a '>' inside it is content.
                ++cur;
                if (!SkipPast("]]>", 3)) {
                    LogError(kXMLSaxParserSource, __LINE__, "zk::CXMLSaxParser::ParseTagStart", 0,
                             "Bad XML: couldn't find end of DATA section");
                    Fail(open);
                    return false;
                }
                continue;
            }
            // A comment: its "--" opener cannot serve as part of the "-->"
            // that closes it, so "<!---->" is complete.
            if (cur < end) ++cur;
            if (cur < end && cur[-1] == '-' && *cur == '-') ++cur;
            if (!SkipPast("-->", 3)) {
                LogError(kXMLSaxParserSource, __LINE__, "zk::CXMLSaxParser::ParseTagStart", 0,
                         "Bad XML: couldn't find end of comment section");
                Fail(open);
                return false;
            }
            continue;
        }
        if (kind == '/') {
            ++cur;
            return ParseTagEnd(element, false);
        }
        return ParseStartTag(element);
    }
}

bool CXMLSaxParser::ParseStartTag(SXMLElement& element) {
    char*& cur = m_Buffer.m_Cur;
    char* const end = m_Buffer.m_End;
    element.type = EXMLElement::START;
    element.name = cur;
    while (cur < end && !EndsTagName(*cur)) ++cur;
    if (cur == end) {
        // Cut by the end of the input: the zero after the data ends the name.
        m_State = kAfterStartTag;
        return true;
    }
    const char delimiter = *cur;
    TerminateAtCursor();
    if (delimiter == '>') {
        m_State = kAfterStartTag;
        return true;
    }
    if (delimiter == '/') {
        m_PendingName = element.name;
        m_State = kPendingEnd;
        return true;
    }

    for (;;) {
        SkipSpace();
        if (cur == end) {
            m_State = kAfterStartTag;
            return true;
        }
        if (*cur == '>') {
            ++cur;
            m_State = kAfterStartTag;
            return true;
        }
        if (*cur == '/') {
            ++cur;
            m_PendingName = element.name;
            m_State = kPendingEnd;
            return true;
        }
        if (!ParseParameter(element)) return false;
    }
}

bool CXMLSaxParser::ParseParameter(SXMLElement& element) {
    char*& cur = m_Buffer.m_Cur;
    char* const end = m_Buffer.m_End;

    char* name = cur;
    while (cur < end && *cur != '=' && !IsSpace(*cur)) ++cur;
    bool hasEquals = false;
    if (cur < end) {
        hasEquals = *cur == '=';
        TerminateAtCursor();
    }
    if (!hasEquals) {
        SkipSpace();
        if (cur == end || *cur != '=') {
            if (cur < end) ++cur;
            LogError(kXMLSaxParserSource, __LINE__, "zk::CXMLSaxParser::ParseParameter", 0,
                     "Bad XML: parameter '%s' doesn't have '=' after it's name", name);
            Fail(name);
            return false;
        }
        ++cur;
    }

    SkipSpace();
    if (cur == end || (*cur != '"' && *cur != '\'')) {
        if (cur < end) ++cur;
        LogError(kXMLSaxParserSource, __LINE__, "zk::CXMLSaxParser::ParseParameter", 0,
                 "Bad XML: parameter '%s' doesn't have apostrof in value", name);
        Fail(name);
        return false;
    }
    const char quote = *cur++;
    char* value = cur;
    // The value runs to the same quote; without one, to the end of the input.
    bool mayHoldReference = true;
    char* close = FindXMLByteNotingReferences(cur, end, quote, mayHoldReference);
    if (close) {
        cur = close;
        TerminateAtCursor();
    } else {
        cur = end;
        close = end;
    }
    if (m_DecodeReferences && mayHoldReference) DecodeInPlace(value, static_cast<size_t>(close - value));

    element.attributes.Set(name, value);
    return true;
}

bool CXMLSaxParser::ParseContent(SXMLElement& element) {
    char*& cur = m_Buffer.m_Cur;
    char* const end = m_Buffer.m_End;
    char* text = cur;  // leading white space belongs to the text
    SkipSpace();
    if (cur == end) return false;
    if (*cur == '<') {
        m_State = kExpectTag;
        return ParseTagStart(element);
    }

    element.type = EXMLElement::TEXT;
    element.text = text;
    // The '<' after the text is overwritten to end it; the next step parses
    // the tag it opened from the byte after it.
    bool mayHoldReference = true;
    char* open = FindXMLByteNotingReferences(cur, end, '<', mayHoldReference);
    if (open) {
        cur = open;
        TerminateAtCursor();
        m_TagOpened = true;
    } else {
        cur = end;
        open = end;
    }
    m_State = kExpectTag;
    // The white space skipped before cur holds no reference.
    if (m_DecodeReferences && mayHoldReference) DecodeInPlace(text, static_cast<size_t>(open - text));
    return true;
}

bool CXMLSaxParser::ParseTagEnd(SXMLElement& element, bool pending) {
    char*& cur = m_Buffer.m_Cur;
    char* const end = m_Buffer.m_End;
    // Any bytes between the name and '>' stay part of the name.
    element.name = cur;
    m_WrittenEndTag = !pending;
    // A self-closed element ends under its own name.
    if (pending) element.name = m_PendingName;
    char* close = FindXMLByte(cur, end, '>');
    if (!close) {
        cur = end;
        LogError(kXMLSaxParserSource, __LINE__, "zk::CXMLSaxParser::ParseTagEnd", 0,
                 "Bad XML: couldn't find end of the '%s' tag", element.name);
        FailCutShort(m_TagStart);
        return false;
    }
    cur = close;
    TerminateAtCursor();
    element.type = EXMLElement::END;
    m_State = kExpectTag;
    return true;
}

}  // namespace zk
