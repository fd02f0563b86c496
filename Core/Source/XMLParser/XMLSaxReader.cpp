#include "Core/Source/XMLParser/XMLSaxReader.h"

#include <cstring>
#include <vector>

namespace zk {

bool CXMLSaxReader::Attach(const std::shared_ptr<CXMLSaxParser>& parser) {
    m_Parser = parser;
    m_Element.Reset();
    m_Finished = true;
    if (!m_Parser) return false;
    return Next();
}

bool CXMLSaxReader::Next() {
    if (!m_Parser) {
        m_Element.Reset();
        m_Finished = true;
        return false;
    }
    m_Finished = !m_Parser->NextElement(m_Element);
    return !m_Finished;
}

bool CXMLSaxReader::Matches(EXMLElement::TYPE type, const char* name) const {
    if (m_Element.type != type) return false;
    if (!name) return true;
    return m_Element.name && std::strcmp(m_Element.name, name) == 0;
}

bool CXMLSaxReader::Expect(EXMLElement::TYPE type, const char* name, bool advance) {
    if (!Matches(type, name)) return false;
    if (advance) Next();
    return !m_Finished;
}

bool CXMLSaxReader::Seek(EXMLElement::TYPE type, const char* name, bool advance) {
    for (;;) {
        if (m_Finished) return false;
        if (Expect(type, name, advance)) return true;
        if (m_Finished || !Skip()) return false;
    }
}

bool CXMLSaxReader::Skip() {
    switch (m_Element.type) {
        case EXMLElement::END:
        case EXMLElement::TEXT:
            return Next();
        case EXMLElement::START:
            break;
        default:
            return false;
    }

    // Names of the open elements being skipped, innermost last. They point
    // into the parser's buffer, which outlives the walk. Kept on the heap so
    // that deep nesting cannot exhaust the call stack.
    std::vector<const char*> open{m_Element.name};
    if (!Next()) return false;
    for (;;) {
        const EXMLElement::TYPE type = m_Element.type;
        const bool closes = type == EXMLElement::TEXT || (type == EXMLElement::END && m_Element.name && open.back() &&
                                                          std::strcmp(m_Element.name, open.back()) == 0);
        if (closes) {
            open.pop_back();
            const bool more = Next();
            if (open.empty() || !more) return more;
            continue;
        }
        if (type == EXMLElement::START)
            open.push_back(m_Element.name);
        else if (type != EXMLElement::END)
            return false;
        // A child start opens a nested skip; a foreign end tag is stepped
        // over.
        if (!Next()) return false;
    }
}

}  // namespace zk
