#pragma once
// The engine's XML pull parser. It reads the whole document into one buffer
// and hands out one event at a time: a start tag with its attributes, an end
// tag, or a text run. Names, values and texts stay in the buffer, terminated
// in place, and remain valid while the parser lives.
//
// Shape of the events:
// - "<a/>" gives START a and END a;
// - "<a>text</a>" gives START a and TEXT "text" only: a text closes its
//   element, and nothing more of that element is reported (its end tag, or
//   children after the text, are checked and passed over);
// - white-space-only runs are not text; text after a child element or a
//   comment is skipped;
// - declarations ("<?...?>"), comments and CDATA sections are skipped.
// The nesting is checked: an end tag that closes no open element or another
// one than the innermost, a tag cut by the end of the input, and an input
// that ends with elements still open are syntax errors, with the place of
// the fault, like a bad attribute. Several top-level elements are allowed.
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
    // of an unclosed comment or CDATA section, of a wrong end tag or a cut
    // tag, the end of an input that ends inside elements, or else the read
    // position.
    SXMLPosition GetErrorPosition() const { return m_ErrorPosition; }
    // The last error was an input that ended before the document did: with
    // elements still open or inside a tag (a copy or a write that did not
    // finish). A comment or CDATA section left open is a syntax error.
    bool WasCutShort() const { return m_CutShort; }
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

    // One event of the document, hidden ones included.
    bool ParseNext(SXMLElement& element);
    // Follows the nesting with the event just parsed; false (error set) when
    // an end tag does not close the innermost open element.
    bool TrackNesting(const SXMLElement& element);
    // Whether the event lies inside an element that a text already closed.
    bool IsHidden(const SXMLElement& element);
    // At the end of the input: an error when elements are still open.
    void CheckEndOfInput();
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
    // The same for a construct that the end of the input cut.
    void FailCutShort(const char* at);
    // The position in the document as it was before in-place changes.
    SXMLPosition PositionOf(const char* at) const;

    HelperFileBuffer m_Buffer;
    bool m_Error = false;
    bool m_DecodeReferences = false;
    const char* m_PendingName = nullptr;
    int m_State = kExpectTag;
    // The '<' after a text was overwritten to end the text: the tag it
    // opens starts at m_Cur.
    bool m_TagOpened = false;
    // The '<' of the tag being parsed and whether the event came from an
    // end tag written out (not the end of a self-closed element).
    const char* m_TagStart = nullptr;
    bool m_WrittenEndTag = false;
    // Names of the open elements, innermost last. While a text's element is
    // still open, events down to its end tag are hidden: m_HiddenFrom is the
    // depth of that element (0: nothing hidden).
    std::vector<const char*> m_Open;
    size_t m_HiddenFrom = 0;
    bool m_CutShort = false;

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
