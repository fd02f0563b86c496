#pragma once
// Walks a pull parser's events for readers of a known layout: expect this
// element, seek that one, skip a whole subtree.

#include "Core/Source/XMLParser/XMLSaxParser.h"

#include <memory>

namespace zk {

class CXMLSaxReader {
public:
    // Takes the parser and reads the first element; true when there was one.
    bool Attach(const std::shared_ptr<CXMLSaxParser>& parser);
    // Reads the next element; IsFinished tells when there was none.
    bool Next();
    // False when the current element has another type, or another name when
    // name is given; otherwise reads on when advance is set and answers
    // whether the reader is still going.
    bool Expect(EXMLElement::TYPE type, const char* name = nullptr, bool advance = true);
    // Skips elements (with their subtrees) until one matches as in Expect.
    bool Seek(EXMLElement::TYPE type, const char* name = nullptr, bool advance = true);
    // Skips the current element with everything it contains; false when the
    // input ends on the way (or right after it).
    bool Skip();

    const SXMLElement& GetElement() const { return m_Element; }
    EXMLElement::TYPE GetType() const { return m_Element.type; }
    const char* GetName() const { return m_Element.name; }
    const char* GetText() const { return m_Element.text; }
    // The attribute's value, or null when the element has none of that name.
    const char* GetAttribute(const char* name) const { return m_Element.attributes.Get(name); }
    bool IsFinished() const { return m_Finished; }
    const std::shared_ptr<CXMLSaxParser>& GetParser() const { return m_Parser; }

private:
    bool Matches(EXMLElement::TYPE type, const char* name) const;

    std::shared_ptr<CXMLSaxParser> m_Parser;
    SXMLElement m_Element;
    bool m_Finished = true;
};

}  // namespace zk
