#pragma once
// Shared by the XML tests: documents fed from memory or from real files,
// parser events written as short tokens, and node trees written to text.

#include "Core/Source/XMLParser/XMLNodeEx.h"
#include "Core/Source/XMLParser/XMLSaxParser.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Support/FileContents.h"
#include "ZarnelKernel/Source/File/Generic/File.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace xmltest {

using ZarnelTest::TempFolder;
using zk::TestSupport::LogCapture;

// A reader over a copy of the text.
inline std::shared_ptr<zk::IStreamReader> ReaderOf(const std::string& text, const char* name = "memory.xml") {
    auto stream = zk::MemoryStream::Create(text.data(), static_cast<uint32_t>(text.size()), false, true, name);
    return zk::StreamReader::Create(stream, true);
}

inline std::shared_ptr<zk::IStreamReader> FileReader(const std::string& path) {
    return zk::StreamReader::CreateForFile(path, zk::FileModeRead, zk::FileLocationExecutable, zk::FileBufferingAuto);
}

inline std::shared_ptr<zk::IStreamWriter> FileWriter(const std::string& path) {
    return zk::StreamWriter::CreateForFile(path, zk::FileModeWrite, zk::FileLocationExecutable, zk::FileBufferingAuto);
}

// One token per event: "S(name k=v ...)", "E(name)", "T(text)"; a parse that
// ended on an error adds "ERR".
inline std::string EventsOf(zk::CXMLSaxParser& parser) {
    std::string out;
    zk::SXMLElement element;
    int guard = 0;
    while (parser.NextElement(element) && ++guard < 10000) {
        if (!out.empty()) out += ' ';
        switch (element.type) {
            case zk::EXMLElement::START:
                out += "S(" + std::string(element.name);
                for (int i = 0; i < element.attributes.GetCount(); ++i)
                    out += std::string(" ") + element.attributes[i].name + "=" + element.attributes[i].value;
                out += ")";
                break;
            case zk::EXMLElement::END:
                out += "E(" + std::string(element.name) + ")";
                break;
            case zk::EXMLElement::TEXT:
                out += "T(" + std::string(element.text) + ")";
                break;
            default:
                out += "?";
                break;
        }
    }
    if (parser.HasError()) out += out.empty() ? "ERR" : " ERR";
    return out;
}

inline std::string EventsOf(const std::string& xml, bool decode = false) {
    zk::CXMLSaxParser parser;
    parser.SetDecodeReferences(decode);
    if (!parser.Open(ReaderOf(xml), 0)) return "NO INPUT";
    return EventsOf(parser);
}

// The tree as the writer puts it into a memory stream.
inline std::string Written(zk::IXMLNode& node, zk::EXMLText::TYPE form = zk::EXMLText::ESCAPED) {
    auto stream = zk::MemoryStream::Create("written.xml");
    node.SaveToStream(zk::StreamWriter::Create(stream, false), form);
    return std::string(reinterpret_cast<const char*>(stream->GetData()), stream->GetSize());
}

}  // namespace xmltest
