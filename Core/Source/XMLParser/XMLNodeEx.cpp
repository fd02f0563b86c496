#include "Core/Source/XMLParser/XMLNodeEx.h"

#include "Core/Source/XMLParser/XMLNodeWriter.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>
#include <new>
#include <utility>

namespace zk {

namespace {

const char kXMLNodeExSource[] = "Core/Source/XMLParser/XMLNodeEx";
const char kXMLNodeExEmptyText[] = "";

// A heap copy with its terminating zero; null for an empty text.
char* CopyText(const char* text) {
    if (!text || !*text)
        return nullptr;
    const size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (!copy) {
        LogError(kXMLNodeExSource, __LINE__, "zk::CXMLNodeEx::CopyText", 0, "Can't allocate %i bytes, fail",
                 static_cast<int>(length + 1));
        return nullptr;
    }
    std::memcpy(copy, text, length + 1);
    return copy;
}

}  // namespace

const char* EXMLText::ToString(TYPE form) {
    switch (form) {
    case ESCAPED: return "ESCAPED";
    case RAW: return "RAW";
    }
    return "UNKNOWN";
}

CXMLNodeEx::~CXMLNodeEx() {
    FreeOwnTexts();
    // Children that nobody else holds are taken apart here, one level at a
    // time, so that a deep tree does not recurse through its destructors.
    std::vector<std::shared_ptr<CXMLNodeEx>> pending = std::move(m_Children);
    while (!pending.empty()) {
        std::shared_ptr<CXMLNodeEx> node = std::move(pending.back());
        pending.pop_back();
        if (node.use_count() == 1) {
            for (std::shared_ptr<CXMLNodeEx>& child : node->m_Children)
                pending.push_back(std::move(child));
            node->m_Children.clear();
        }
    }
}

void CXMLNodeEx::FreeText(const char* text) const {
    if (text && !(m_Parser && m_Parser->OwnsText(text)))
        delete[] text;
}

void CXMLNodeEx::FreeOwnTexts() {
    if (!m_OwnsTexts) {
        m_Name = m_Value = nullptr;
        m_Attributes.Clear();
        return;
    }
    m_OwnsTexts = false;
    FreeText(m_Name);
    FreeText(m_Value);
    m_Name = m_Value = nullptr;
    for (int i = 0; i < m_Attributes.GetCount(); ++i) {
        FreeText(m_Attributes[i].name);
        FreeText(m_Attributes[i].value);
    }
    m_Attributes.Clear();
}

void CXMLNodeEx::Clear() {
    FreeOwnTexts();
    std::vector<std::shared_ptr<CXMLNodeEx>> pending = std::move(m_Children);
    m_Children.clear();
    m_Parser.reset();
    m_CutShort = false;
    while (!pending.empty()) {
        std::shared_ptr<CXMLNodeEx> node = std::move(pending.back());
        pending.pop_back();
        node->FreeOwnTexts();
        for (std::shared_ptr<CXMLNodeEx>& child : node->m_Children)
            pending.push_back(std::move(child));
        node->m_Children.clear();
        node->m_Parser.reset();
    }
}

bool CXMLNodeEx::SaveToStream(const std::shared_ptr<IStreamWriter>& writer) {
    return SaveToStream(writer, EXMLText::ESCAPED);
}

bool CXMLNodeEx::SaveToStream(const std::shared_ptr<IStreamWriter>& writer, EXMLText::TYPE form) {
    if (!writer) {
        LogError(kXMLNodeExSource, __LINE__, "zk::CXMLNodeEx::SaveToStream", 0, "Empty write stream pointer!");
        return false;
    }
    return CXMLNodeWriter(*writer, form).Write(*this);
}

bool CXMLNodeEx::LoadFromStream(const std::shared_ptr<IStreamReader>& reader, uint32_t size) {
    return LoadFromStream(reader, size, EXMLText::ESCAPED);
}

bool CXMLNodeEx::LoadFromStream(const std::shared_ptr<IStreamReader>& reader, uint32_t size,
                                EXMLText::TYPE form) {
    Clear();
    auto parser = std::make_shared<CXMLSaxParser>();
    parser->SetDecodeReferences(form == EXMLText::ESCAPED);
    m_Parser = parser;
    if (!parser->Open(reader, size))
        return false;
    return Build(*parser);
}

// Builds the tree from the parser's events with a stack of open nodes. A
// text closes its element (the parser reports no end tag after it); a second
// top-level element becomes a child of the first; elements still open at the
// end of the input are kept as they are, and the node remembers that the
// document was cut short.
bool CXMLNodeEx::Build(CXMLSaxParser& parser) {
    std::vector<CXMLNodeEx*> open{this};
    // The children of open elements wait in one list, each element's after
    // its own start index, and move into their parent's list when it closes:
    // one allocation of the right size per parent instead of a growing list.
    std::vector<std::shared_ptr<CXMLNodeEx>> pending;
    std::vector<size_t> starts{0};
    auto close = [&] {
        CXMLNodeEx* node = open.back();
        const size_t first = starts.back();
        if (first < pending.size()) {
            node->m_Children.reserve(node->m_Children.size() + (pending.size() - first));
            for (size_t i = first; i < pending.size(); ++i) node->m_Children.push_back(std::move(pending[i]));
            pending.resize(first);
        }
        open.pop_back();
        starts.pop_back();
    };
    // Whatever is still open keeps the children read so far.
    auto closeAll = [&] {
        while (!open.empty()) close();
    };
    CXMLNodeEx* current = this;
    bool firstStart = true;
    SXMLElement element;
    while (parser.NextElement(element)) {
        switch (element.type) {
        case EXMLElement::START:
            if (firstStart) {
                firstStart = false;
                m_Name = element.name;
                m_Attributes = element.attributes;
            } else {
                auto child = std::make_shared<CXMLNodeEx>();
                child->m_Parser = m_Parser;
                child->m_Name = element.name;
                child->m_Attributes = element.attributes;
                CXMLNodeEx* added = child.get();
                // Moved, not copied: a copy would count the reference up and
                // down again.
                if (open.empty())
                    current->m_Children.push_back(std::move(child));
                else
                    pending.push_back(std::move(child));
                current = added;
            }
            open.push_back(current);
            starts.push_back(pending.size());
            break;
        case EXMLElement::TEXT:
            // A text cut short by a zero byte in the input is no text.
            current->m_Value = *element.text ? element.text : nullptr;
            if (open.empty())
                return false;
            close();
            if (open.empty())
                return false;
            current = open.back();
            break;
        case EXMLElement::END:
            if (open.empty())
                return false;
            close();
            current = open.empty() ? this : open.back();
            break;
        default: break;
        }
    }
    // The stack holds this node alone once every element has been closed.
    const bool cutShort = open.size() > 1;
    closeAll();
    if (parser.HasError())
        return false;
    m_CutShort = cutShort;
    return true;
}

std::shared_ptr<IXMLNode> CXMLNodeEx::AddChild() {
    auto child = std::make_shared<CXMLNodeEx>();
    m_Children.push_back(child);
    return child;
}

int CXMLNodeEx::GetChildCount() const { return static_cast<int>(m_Children.size()); }

std::shared_ptr<IXMLNode> CXMLNodeEx::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return m_Children[static_cast<size_t>(index)];
}

IXMLNode* CXMLNodeEx::GetChildAt(int index) const {
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return m_Children[static_cast<size_t>(index)].get();
}

std::shared_ptr<IXMLNode> CXMLNodeEx::FindChild(const char* name, int n) const {
    if (n < 0)
        return nullptr;
    for (const std::shared_ptr<CXMLNodeEx>& child : m_Children)
        if (child->IsNamed(name) && n-- == 0)
            return child;
    return nullptr;
}

void CXMLNodeEx::RemoveChild(int index) {
    if (index < 0 || index >= GetChildCount())
        return;
    m_Children[static_cast<size_t>(index)]->Clear();
    m_Children.erase(m_Children.begin() + index);
}

void CXMLNodeEx::SetValue(const char* text) {
    FreeText(m_Value);
    m_Value = CopyText(text);
    m_OwnsTexts = true;
}

void CXMLNodeEx::SetName(const char* text) {
    FreeText(m_Name);
    m_Name = CopyText(text);
    m_OwnsTexts = true;
}

void CXMLNodeEx::SetAttribute(const char* name, const char* value) {
    if (!name || !*name)
        return;
    m_OwnsTexts = true;
    const int index = m_Attributes.Find(name);
    if (index >= 0) {
        FreeText(m_Attributes[index].value);
        m_Attributes[index].value = CopyText(value);
        return;
    }
    char* nameCopy = CopyText(name);
    if (!nameCopy)
        return;
    char* valueCopy = CopyText(value);
    if (m_Attributes.Set(nameCopy, valueCopy) < 0) {
        delete[] nameCopy;
        delete[] valueCopy;
    }
}

void CXMLNodeEx::RemoveAttribute(const char* name) {
    const int index = m_Attributes.Find(name);
    if (index < 0)
        return;
    FreeText(m_Attributes[index].name);
    FreeText(m_Attributes[index].value);
    m_Attributes.RemoveAt(index);
}

const char* CXMLNodeEx::GetValue() const { return m_Value ? m_Value : kXMLNodeExEmptyText; }
bool CXMLNodeEx::IsValueNull() const { return m_Value == nullptr; }
const char* CXMLNodeEx::GetName() const { return m_Name ? m_Name : kXMLNodeExEmptyText; }

bool CXMLNodeEx::IsNamed(const std::string& name) const {
    const char* own = GetName();
    return std::strlen(own) == name.size() && std::memcmp(own, name.data(), name.size()) == 0;
}

bool CXMLNodeEx::IsNamed(const char* name) const {
    return std::strcmp(GetName(), name ? name : kXMLNodeExEmptyText) == 0;
}

const char* CXMLNodeEx::GetAttribute(const std::string& name) const { return GetAttribute(name.c_str()); }

const char* CXMLNodeEx::GetAttribute(const char* name) const {
    const char* value = m_Attributes.Get(name);
    return value ? value : kXMLNodeExEmptyText;
}

bool CXMLNodeEx::HasAttribute(const std::string& name) const { return HasAttribute(name.c_str()); }
bool CXMLNodeEx::HasAttribute(const char* name) const { return m_Attributes.Find(name) >= 0; }

}  // namespace zk
