// The XML layer against rapidxml on the same generated ~20 MB hierarchy-like
// document: the pull parser's events, the node tree load, and rapidxml's
// in-place parse (with and without its entity translation). Every case
// starts from the same text and includes one copy of it, since all of them
// write into their buffer. Node-tree memory per node is reported as counters
// (heap bytes the finished tree holds beyond the document buffer).

#include "Core/Source/XMLParser/XMLNodeEx.h"
#include "Core/Source/XMLParser/XMLSaxParser.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <benchmark/benchmark.h>
#include <rapidxml/rapidxml.hpp>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Bytes held by live heap blocks (the benchmarks run on one thread, in the
// main arena; large blocks are mapped separately).
size_t LiveHeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace

namespace {

constexpr size_t kDocumentSize = 20u << 20;

// Objects with class, name and identity attributes, a few fields with
// values (some with references) and nested children, tab-indented as the
// engine writes them.
struct Document {
    std::string text;
    size_t elements = 0;
};

void Indent(std::string& text, int level) { text.append(static_cast<size_t>(level), '\t'); }

const Document& SampleDocument() {
    static const Document document = [] {
        Document out;
        std::mt19937 rng(7);
        const char* classes[] = {"CWidget", "CPanel", "CLogicObject", "CGameObject", "CActionLogic"};
        const char* fields[] = {"Position", "Visible", "Color", "Text", "Scale", "Layer"};
        out.text.reserve(kDocumentSize + 4096);
        out.text += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Hierarchy Name=\"Generated\">\n";
        ++out.elements;
        int serial = 0;
        while (out.text.size() < kDocumentSize) {
            const int depth = 1 + static_cast<int>(rng() % 4);
            for (int level = 1; level <= depth; ++level) {
                Indent(out.text, level);
                out.text += "<Object Class=\"";
                out.text += classes[rng() % 5];
                out.text += "\" Name=\"obj";
                out.text += std::to_string(serial);
                out.text += "\" GUID=\"{";
                out.text += std::to_string(rng());
                out.text += "-";
                out.text += std::to_string(serial);
                out.text += "}\">\n";
                ++serial;
                ++out.elements;
                for (int f = static_cast<int>(rng() % 4); f >= 0; --f) {
                    Indent(out.text, level + 1);
                    out.text += "<Field Name=\"";
                    out.text += fields[rng() % 6];
                    out.text += "\">";
                    if (rng() % 8) {
                        out.text += std::to_string(rng() % 1000);
                        out.text += ",";
                        out.text += std::to_string(rng() % 1000);
                    } else {
                        out.text += "Tom &amp; Jerry &lt;3";
                    }
                    out.text += "</Field>\n";
                    ++out.elements;
                }
                Indent(out.text, level + 1);
                out.text += "<Events/>\n";
                ++out.elements;
            }
            for (int level = depth; level >= 1; --level) {
                Indent(out.text, level);
                out.text += "</Object>\n";
            }
        }
        out.text += "</Hierarchy>\n";
        return out;
    }();
    return document;
}

std::shared_ptr<zk::IStreamReader> ReaderOf(const std::string& text) {
    // A stream over the text itself: the parser's read is the one copy.
    auto stream = zk::MemoryStream::Create(text.data(), static_cast<uint32_t>(text.size()), false, false, "bench.xml");
    return zk::StreamReader::Create(stream, true);
}

void BM_XmlSaxParserEvents(benchmark::State& state) {
    const Document& document = SampleDocument();
    const bool decode = state.range(0) != 0;
    size_t starts = 0;
    for (auto _ : state) {
        zk::CXMLSaxParser parser;
        parser.SetDecodeReferences(decode);
        if (!parser.Open(ReaderOf(document.text), 0)) state.SkipWithError("open failed");
        zk::SXMLElement element;
        starts = 0;
        while (parser.NextElement(element)) starts += element.type == zk::EXMLElement::START;
        benchmark::DoNotOptimize(starts);
    }
    if (starts != document.elements) state.SkipWithError("unexpected element count");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(document.text.size()));
}
BENCHMARK(BM_XmlSaxParserEvents)->ArgName("decode")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_XmlNodeTreeLoad(benchmark::State& state) {
    const Document& document = SampleDocument();
    // Heap of one load, measured before the timed loop (without the blocks
    // earlier trees left for reuse).
    size_t perLoad = 0;
    {
        zk::CXMLNodeArena::ReleaseKeptBlocks();
        auto root = std::make_shared<zk::CXMLNodeEx>();
        const size_t before = LiveHeapBytes();
        root->LoadFromStream(ReaderOf(document.text), 0);
        perLoad = LiveHeapBytes() - before;
    }
    for (auto _ : state) {
        auto root = std::make_shared<zk::CXMLNodeEx>();
        if (!root->LoadFromStream(ReaderOf(document.text), 0)) state.SkipWithError("load failed");
        state.PauseTiming();
        root.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(document.text.size()));
    state.counters["nodes"] = static_cast<double>(document.elements);
    state.counters["bytes/node"] =
        static_cast<double>(perLoad - document.text.size()) / static_cast<double>(document.elements);
}
BENCHMARK(BM_XmlNodeTreeLoad)->Unit(benchmark::kMillisecond);

// Baseline: rapidxml on a copy of the same text (it parses in place).
template <int Flags>
void BM_RapidXmlParse(benchmark::State& state) {
    const Document& document = SampleDocument();
    std::vector<char> buffer;
    // Heap of one parse, measured before the timed loop.
    size_t perParse = 0;
    {
        buffer.assign(document.text.begin(), document.text.end());
        buffer.push_back(0);
        rapidxml::xml_document<char> xml;
        const size_t before = LiveHeapBytes();
        xml.parse<Flags>(buffer.data());
        perParse = LiveHeapBytes() - before;
    }
    for (auto _ : state) {
        buffer.assign(document.text.begin(), document.text.end());
        buffer.push_back(0);
        rapidxml::xml_document<char> xml;
        xml.parse<Flags>(buffer.data());
        benchmark::DoNotOptimize(xml.first_node());
        state.PauseTiming();
        xml.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(document.text.size()));
    // Its pool's dynamic blocks; the first 64 KiB live inside the document
    // object and are not counted.
    state.counters["bytes/node"] = static_cast<double>(perParse) / static_cast<double>(document.elements);
}
BENCHMARK_TEMPLATE(BM_RapidXmlParse, 0)->Name("BM_RapidXmlParse/default")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RapidXmlParse, rapidxml::parse_fastest)
    ->Name("BM_RapidXmlParse/fastest")
    ->Unit(benchmark::kMillisecond);

}  // namespace
