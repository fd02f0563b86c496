#pragma once
// A whole XML document parsed from bytes in memory, with a readable place of
// the first error: "Line n, Column m" (a CR, an LF and a CR LF pair each end
// one line; columns count bytes from 1).

#include <cstddef>
#include <memory>
#include <string>

namespace zk {

class IXMLNode;

struct SXmlDocument {
    std::shared_ptr<IXMLNode> root;
    // Where parsing failed; empty after a successful parse.
    std::string error;
};

// Parses a copy of the bytes; false (and the error set) when they are not
// well-formed XML.
bool ParseXmlDocument(const char* bytes, size_t length, SXmlDocument& document);

}  // namespace zk
