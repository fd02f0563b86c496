#include "Core/Source/XMLParser/XMLFactory.h"

#include "Core/Source/XMLParser/XMLNodeEx.h"

namespace zk {

std::shared_ptr<CXMLSaxParser> CreateXMLSaxParser(const std::shared_ptr<IStreamReader>& reader, uint32_t size) {
    auto parser = std::make_shared<CXMLSaxParser>();
    if (!parser->Open(reader, size)) return nullptr;
    return parser;
}

std::shared_ptr<IXMLNode> CreateXMLNode() { return std::make_shared<CXMLNodeEx>(); }

std::shared_ptr<IXMLNode> LoadXMLNode(const std::shared_ptr<IStreamReader>& reader, uint32_t size,
                                      EXMLText::TYPE form) {
    auto node = std::make_shared<CXMLNodeEx>();
    if (!node->LoadFromStream(reader, size, form)) return nullptr;
    return node;
}

}  // namespace zk
