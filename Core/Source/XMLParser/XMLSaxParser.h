#pragma once
// The engine's XML pull parser. It reads the whole document into one buffer
// and hands out one event at a time: a start tag with its attributes, an end
// tag, or a text run. It does not validate; names, values and texts stay in
// the buffer, terminated in place, and remain valid while the parser lives.
//
// Shape of the events:
// - "<a/>" gives START a and END a;
// - "<a>text</a>" gives START a and TEXT "text" only: a text closes its
//   element, and the end tag is not reported;
// - white-space-only runs are not text; text after a child element or a
//   comment is skipped;
// - declarations ("<?...?>"), comments and CDATA sections are skipped.
// With SetDecodeReferences the five entities and numeric references in
// attribute values and texts are decoded in place; by default they reach the
// caller as written.

#include "Core/Source/XMLParser/HelperFileReader.h"
#include "Core/Source/XMLParser/XMLElement.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

// A place in the document: 1-based line and 1-based column in bytes.
struct SXMLPosition {
    int line = 0;
    int column = 0;
};

class CXMLSaxParser {
public:
    CXMLSaxParser() = default;
    virtual ~CXMLSaxParser();
    CXMLSaxParser(const CXMLSaxParser&) = delete;
    CXMLSaxParser& operator=(const CXMLSaxParser&) = delete;

    // Reads the input (size 0: the rest of the stream). On success the error
    // flag is cleared; on failure it is set.
    bool Open(const std::shared_ptr<IStreamReader>& reader, uint32_t size);
    // Fills element with the next event; false at the end of the input or on
    // a syntax error (HasError tells which; the error is logged with its
    // line and column). The flag stays set once set, and later calls log it
    // again.
    bool NextElement(SXMLElement& element);

    bool HasError() const { return m_Error; }
    // Where the last logged error was found: the start of a bad attribute,
    // of an unclosed comment or CDATA section, or else the read position.
    SXMLPosition GetErrorPosition() const { return m_ErrorPosition; }
    void SetDecodeReferences(bool decode) { m_DecodeReferences = decode; }
    // True when the text lies in this parser's buffer.
    bool OwnsText(const char* text) const { return m_Buffer.Contains(text); }
    // The name of the stream the document came from.
    const std::string& GetName() const { return m_Buffer.m_Name; }

private:
    enum State : int {
        kExpectTag = 0,
        kPendingEnd = 1,
        kAfterStartTag = 2,
    };

    bool ParseTagStart(SXMLElement& element);
    bool ParseStartTag(SXMLElement& element);
    bool ParseParameter(SXMLElement& element);
    bool ParseContent(SXMLElement& element);
    bool ParseTagEnd(SXMLElement& element, bool pending);

    // Moves m_Cur past bytes not above the space.
    void SkipSpace();
    // Writes a zero over the delimiter at m_Cur and steps past it.
    void TerminateAtCursor() {
        char*& cur = m_Buffer.m_Cur;
        if (*cur == '\n') [[unlikely]]
            RememberHiddenLineFeed(cur);
        *cur++ = 0;
    }
    void RememberHiddenLineFeed(const char* at);
    // Moves m_Cur past the next occurrence of the marker; false (m_Cur at the
    // end) when there is none.
    bool SkipPast(const char* marker, size_t length);
    void DecodeInPlace(char* text, size_t length);
    // Logs the step's message and remembers where the fault lies.
    void Fail(const char* at);
    // The position in the document as it was before in-place changes.
    SXMLPosition PositionOf(const char* at) const;

    HelperFileBuffer m_Buffer;
    bool m_Error = false;
    bool m_DecodeReferences = false;
    const char* m_PendingName = nullptr;
    int m_State = kExpectTag;

    // In-place changes hide line feeds of the document (a name ended by a
    // line break) and add some (decoded references); both are kept, in
    // buffer order, so that error positions refer to the document as
    // written. Either happens rarely.
    std::vector<const char*> m_HiddenLineFeeds;
    std::vector<const char*> m_DecodedLineFeeds;
    const char* m_FailedAt = nullptr;
    SXMLPosition m_ErrorPosition;
};

}  // namespace zk
