#include "Core/Source/XMLParser/XMLNodeWriter.h"

#include "Core/Source/XMLParser/XMLEntities.h"
#include "Core/Source/XMLParser/XMLNodeEx.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>
#include <vector>

namespace zk {

namespace {

const char kXMLNodeWriterSource[] = "Core/Source/XMLParser/XMLNodeWriter";

// Text is handed to the stream in pieces of about this size.
constexpr size_t kFlushSize = 64 * 1024;
constexpr int kMaxIndent = 10;

bool HasText(const char* text) { return text && *text; }

bool IsBlank(const char* text) {
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) > ' ') return false;
    return true;
}

}  // namespace

bool CXMLNodeWriter::Write(const CXMLNodeEx& root) {
    struct Frame {
        const CXMLNodeEx* node;
        int depth;
        size_t next;
    };
    // An explicit stack: documents may nest deeper than the call stack
    // allows.
    std::vector<Frame> open;
    if (Open(root, 0)) open.push_back({&root, 0, 0});
    while (!open.empty() && !m_Failed) {
        Frame& top = open.back();
        if (top.next < top.node->m_ChildCount) {
            const CXMLNodeEx& child = *top.node->m_Children[top.next++];
            const int depth = top.depth + 1;
            if (Open(child, depth)) open.push_back({&child, depth, 0});
            continue;
        }
        Close(*top.node, top.depth, true);
        open.pop_back();
    }
    return Flush(true);
}

bool CXMLNodeWriter::Open(const CXMLNodeEx& node, int depth) {
    if (!HasText(node.m_Name)) return false;
    Indent(depth);
    m_Pending += '<';
    m_Pending += node.m_Name;
    const bool hasValue = HasText(node.m_Value);
    const bool hasChildren = HasWrittenChildren(node);
    for (uint32_t i = 0; i < node.m_AttributeCount; ++i) {
        m_Pending += ' ';
        m_Pending += node.m_Attributes[i].name ? node.m_Attributes[i].name : "";
        m_Pending += "=\"";
        AppendText(node.m_Attributes[i].value, false);
        m_Pending += '"';
    }
    if (!hasValue && !hasChildren) {
        m_Pending += "/>\n";
        Flush(false);
        return false;
    }
    m_Pending += '>';
    if (hasValue) AppendText(node.m_Value, true);
    if (hasChildren) {
        m_Pending += '\n';
        return true;
    }
    Close(node, depth, false);
    return false;
}

bool CXMLNodeWriter::HasWrittenChildren(const CXMLNodeEx& node) {
    // Children without a name are left out, so a node whose children all
    // lack one is written as childless and reads back the same.
    for (uint32_t i = 0; i < node.m_ChildCount; ++i)
        if (HasText(node.m_Children[i]->m_Name)) return true;
    return false;
}

void CXMLNodeWriter::Close(const CXMLNodeEx& node, int depth, bool hasChildren) {
    if (hasChildren) Indent(depth);
    // The end tag carries the name up to its first space: a name may hold
    // further start-tag text (namespace declarations, say).
    const char* name = node.m_Name;
    const char* space = std::strchr(name, ' ');
    m_Pending += "</";
    m_Pending.append(name, space ? static_cast<size_t>(space - name) : std::strlen(name));
    m_Pending += ">\n";
    Flush(false);
}

void CXMLNodeWriter::Indent(int depth) {
    if (depth >= 1 && depth <= kMaxIndent) m_Pending.append(static_cast<size_t>(depth), '\t');
}

void CXMLNodeWriter::AppendText(const char* text, bool isValue) {
    if (!text) return;
    if (m_Form == EXMLText::RAW) {
        m_Pending += text;
        return;
    }
    // A value of white space alone would not be read back as text: its first
    // character goes out as a reference.
    if (isValue && *text && IsBlank(text)) {
        m_Pending += "&#";
        m_Pending += std::to_string(static_cast<unsigned char>(*text));
        m_Pending += ';';
        ++text;
    }
    AppendXMLEscaped(m_Pending, text);
}

bool CXMLNodeWriter::Flush(bool force) {
    if (m_Failed) return false;
    if (m_Pending.empty() || (!force && m_Pending.size() < kFlushSize)) return true;
    const uint32_t size = static_cast<uint32_t>(m_Pending.size());
    const uint32_t written = m_Writer.Write(m_Pending.data(), size);
    m_Pending.clear();
    if (written != size) {
        const std::shared_ptr<IStream> stream = m_Writer.GetStream();
        LogError(kXMLNodeWriterSource, __LINE__, "zk::CXMLNodeEx::SaveToStream", 0,
                 "Failed to write XML to '%s': %u of %u bytes", stream ? stream->GetName() : "", written, size);
        m_Failed = true;
        return false;
    }
    return true;
}

}  // namespace zk
