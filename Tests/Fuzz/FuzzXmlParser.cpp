// Fuzz target: the XML pull parser, the walking reader and the node tree on
// arbitrary documents. A loaded tree that is written and loaded again must
// write the same bytes a second time.
#include "Core/Source/XMLParser/XMLNodeEx.h"
#include "Core/Source/XMLParser/XMLSaxParser.h"
#include "Core/Source/XMLParser/XMLSaxReader.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::shared_ptr<zk::IStreamReader> ReaderOver(const void* data, size_t size) {
    auto stream = zk::MemoryStream::Create(data, static_cast<uint32_t>(size), false, true, "fuzz.xml");
    return zk::StreamReader::Create(stream, true);
}

std::string Written(zk::IXMLNode& node) {
    auto stream = zk::MemoryStream::Create("fuzz-out.xml");
    if (!node.SaveToStream(zk::StreamWriter::Create(stream, false))) __builtin_trap();
    return std::string(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize());
}

// Shapes that malformed input can build but the format cannot carry: a node
// with a text and children (a text closes its element), and a text-holding
// node whose name contains '<' (the parser skips from the text to the next
// '<', which then lies inside the end tag).
bool HasUnwritableShape(const zk::IXMLNode& root) {
    std::vector<const zk::IXMLNode*> open{&root};
    while (!open.empty()) {
        const zk::IXMLNode* node = open.back();
        open.pop_back();
        if (!node->IsValueNull() && (node->GetChildCount() > 0 || std::strchr(node->GetName(), '<'))) return true;
        for (int i = 0; i < node->GetChildCount(); ++i) open.push_back(node->GetChildAt(i));
    }
    return false;
}

void ParseEvents(const uint8_t* data, size_t size, bool decode) {
    zk::CXMLSaxParser parser;
    parser.SetDecodeReferences(decode);
    if (!parser.Open(ReaderOver(data, size), 0)) return;
    zk::SXMLElement element;
    while (parser.NextElement(element)) {
        // Every text handed out lies in the buffer and is terminated there.
        const char* texts[] = {element.name, element.text};
        for (const char* text : texts)
            if (text && !parser.OwnsText(text + std::strlen(text))) __builtin_trap();
        for (int i = 0; i < element.attributes.GetCount(); ++i)
            if (!parser.OwnsText(element.attributes[i].value + std::strlen(element.attributes[i].value)))
                __builtin_trap();
    }
}

void WalkWithReader(const uint8_t* data, size_t size) {
    auto parser = std::make_shared<zk::CXMLSaxParser>();
    if (!parser->Open(ReaderOver(data, size), 0)) return;
    zk::CXMLSaxReader reader;
    if (!reader.Attach(parser)) return;
    reader.Next();
    reader.Skip();
    reader.Seek(zk::EXMLElement::START, "no-such-element", true);
}

void RoundTripTree(const uint8_t* data, size_t size) {
    zk::CXMLNodeEx first;
    first.LoadFromStream(ReaderOver(data, size), 0);
    const std::string once = Written(first);
    if (once.empty() || HasUnwritableShape(first)) return;
    zk::CXMLNodeEx second;
    if (!second.LoadFromStream(ReaderOver(once.data(), once.size()), 0)) __builtin_trap();
    if (Written(second) != once) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 20) return 0;
    ParseEvents(data, size, false);
    ParseEvents(data, size, true);
    WalkWithReader(data, size);
    RoundTripTree(data, size);
    return 0;
}
