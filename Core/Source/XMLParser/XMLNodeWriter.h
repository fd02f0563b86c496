#pragma once
// Writes an XML node tree as text: one element per line, children indented
// by one tab per level (levels 1 to 10; deeper levels and the root are not
// indented), childless elements closed with "/>".

#include "Core/Source/XMLParser/XMLNode.h"

#include <string>

namespace zk {

class CXMLNodeEx;

class CXMLNodeWriter {
public:
    CXMLNodeWriter(IStreamWriter& writer, EXMLText::TYPE form) : m_Writer(writer), m_Form(form) {}

    // False when the writer did not take every byte (logged).
    bool Write(const CXMLNodeEx& root);

private:
    // Writes the start of the node; true when its children follow, in which
    // case Close must be called after them.
    bool Open(const CXMLNodeEx& node, int depth);
    void Close(const CXMLNodeEx& node, int depth, bool hasChildren);
    static bool HasWrittenChildren(const CXMLNodeEx& node);
    void Indent(int depth);
    void AppendText(const char* text, bool isValue);
    bool Flush(bool force);

    IStreamWriter& m_Writer;
    EXMLText::TYPE m_Form;
    std::string m_Pending;
    bool m_Failed = false;
};

}  // namespace zk
