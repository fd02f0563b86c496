#pragma once
// Makers of parsers and node trees. The engine root hands these out to
// readers of XML data.

#include "Core/Source/XMLParser/XMLNode.h"
#include "Core/Source/XMLParser/XMLSaxParser.h"

#include <cstdint>
#include <memory>

namespace zk {

// A parser opened on the reader (size 0: the rest of the stream); empty when
// the input could not be read.
std::shared_ptr<CXMLSaxParser> CreateXMLSaxParser(const std::shared_ptr<IStreamReader>& reader, uint32_t size);
// A new, empty node.
std::shared_ptr<IXMLNode> CreateXMLNode();
// A node loaded from the reader; empty when the load failed.
std::shared_ptr<IXMLNode> LoadXMLNode(const std::shared_ptr<IStreamReader>& reader, uint32_t size,
                                      EXMLText::TYPE form = EXMLText::ESCAPED);

}  // namespace zk
