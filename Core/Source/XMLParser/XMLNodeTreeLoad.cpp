// Loading a node tree from the pull parser's events into a fresh arena.

#include "Core/Source/XMLParser/XMLNodeEx.h"

#include <cstring>
#include <utility>
#include <vector>

namespace zk {

bool CXMLNodeEx::LoadFromStream(const std::shared_ptr<IStreamReader>& reader, uint32_t size) {
    return LoadFromStream(reader, size, EXMLText::ESCAPED);
}

bool CXMLNodeEx::LoadFromStream(const std::shared_ptr<IStreamReader>& reader, uint32_t size, EXMLText::TYPE form) {
    Clear();
    UseNewArena(std::make_shared<CXMLNodeArena>());
    CXMLSaxParser& parser = m_Arena->Parser();
    parser.SetDecodeReferences(form == EXMLText::ESCAPED);
    if (!parser.Open(reader, size)) return false;
    if (Build(parser)) return true;
    // Nothing half-built stays: a reader that goes on after the failure
    // finds an empty node.
    const bool cutShort = parser.WasCutShort();
    Clear();
    m_CutShort = cutShort;
    return false;
}

// Builds the tree from the parser's events with a stack of open nodes. A
// text closes its element (the parser reports nothing more of it); a second
// top-level element becomes a child of the first. The parser refuses
// elements that do not close, or close in the wrong order.
bool CXMLNodeEx::Build(CXMLSaxParser& parser) {
    CXMLNodeArena& arena = *m_Arena;
    std::vector<CXMLNodeEx*> open{this};
    // The children of open elements wait in one list, each element's after
    // its own start index, and move into a list of the right size in the
    // arena when their parent closes.
    std::vector<CXMLNodeEx*> pending;
    std::vector<size_t> starts{0};
    bool outOfMemory = false;
    auto close = [&] {
        CXMLNodeEx* node = open.back();
        const size_t first = starts.back();
        if (first < pending.size()) {
            const uint32_t count = static_cast<uint32_t>(pending.size() - first);
            if (node->ReserveChildren(node->m_ChildCount + count)) {
                std::memcpy(node->m_Children + node->m_ChildCount, pending.data() + first, sizeof(CXMLNodeEx*) * count);
                node->m_ChildCount += count;
            } else {
                outOfMemory = true;
            }
            pending.resize(first);
        }
        open.pop_back();
        starts.pop_back();
    };
    // Whatever is still open keeps the children read so far.
    auto closeAll = [&] {
        while (!open.empty()) close();
    };
    auto takeAttributes = [&](CXMLNodeEx& node, const SXMLAttributeList& attributes) {
        const uint32_t count = static_cast<uint32_t>(attributes.GetCount());
        if (count == 0) return true;
        if (!node.ReserveAttributes(count)) return false;
        std::memcpy(node.m_Attributes, &attributes[0], sizeof(SXMLAttribute) * count);
        node.m_AttributeCount = count;
        return true;
    };
    CXMLNodeEx* current = this;
    bool firstStart = true;
    SXMLElement element;
    while (!outOfMemory && parser.NextElement(element)) {
        switch (element.type) {
            case EXMLElement::START:
                if (firstStart) {
                    firstStart = false;
                    m_Name = element.name;
                    outOfMemory = !takeAttributes(*this, element.attributes);
                } else {
                    CXMLNodeEx* child = arena.NewNode();
                    if (!child) {
                        outOfMemory = true;
                        break;
                    }
                    child->m_Name = element.name;
                    outOfMemory = !takeAttributes(*child, element.attributes);
                    if (open.empty()) {
                        if (current->m_ChildCount == current->m_ChildCapacity &&
                            !current->ReserveChildren(current->m_ChildCapacity * 2 + 1)) {
                            outOfMemory = true;
                            break;
                        }
                        current->m_Children[current->m_ChildCount++] = child;
                    } else {
                        pending.push_back(child);
                    }
                    current = child;
                }
                open.push_back(current);
                starts.push_back(pending.size());
                break;
            case EXMLElement::TEXT:
                // A text cut short by a zero byte in the input is no text.
                current->m_Value = *element.text ? element.text : nullptr;
                if (open.empty()) return false;
                close();
                if (open.empty()) return false;
                current = open.back();
                break;
            case EXMLElement::END:
                if (open.empty()) return false;
                close();
                current = open.empty() ? this : open.back();
                break;
            default:
                break;
        }
    }
    closeAll();
    return !outOfMemory && !parser.HasError();
}

}  // namespace zk
