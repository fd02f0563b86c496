#include "Core/Source/XMLParser/XmlDocument.h"

#include "Core/Source/XMLParser/XMLFactory.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

#include <vector>

namespace zk {
namespace {

std::shared_ptr<IStreamReader> ReaderOver(const std::vector<char>& bytes) {
    auto reader = std::make_shared<BaseStreamReader>();
    reader->Initialize(reader,
                       MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size() - 1), false, false), true);
    return reader;
}

// The byte offset of a place the parser gives as line (line feeds only) and
// column.
size_t OffsetOf(const std::vector<char>& bytes, const SXMLPosition& position) {
    size_t offset = 0;
    for (int line = 1; line < position.line && offset < bytes.size(); ++offset)
        if (bytes[offset] == '\n') ++line;
    offset += position.column > 0 ? static_cast<size_t>(position.column - 1) : 0;
    return offset < bytes.size() ? offset : bytes.size() - 1;
}

std::string DescribeOffset(const std::vector<char>& bytes, size_t offset) {
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (bytes[i] == '\r' && i + 1 < offset && bytes[i + 1] == '\n') ++i;
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "Line " + IntToString(line) + ", Column " + IntToString(static_cast<int32_t>(offset - lineStart + 1));
}

}  // namespace

bool ParseXmlDocument(const char* bytes, size_t length, SXmlDocument& document) {
    document.root.reset();
    document.error.clear();
    std::vector<char> copy(bytes, bytes + length);
    copy.push_back('\0');

    CXMLSaxParser parser;
    bool ok = parser.Open(ReaderOver(copy), 0);
    SXMLElement element;
    while (ok && parser.NextElement(element)) {
    }
    if (!ok || parser.HasError()) {
        document.error = DescribeOffset(copy, OffsetOf(copy, parser.GetErrorPosition()));
        return false;
    }
    document.root = LoadXMLNode(ReaderOver(copy), 0);
    if (!document.root) {
        document.error = DescribeOffset(copy, 0);
        return false;
    }
    return true;
}

}  // namespace zk
