#include "Core/Source/XMLParser/XMLNodeEx.h"

#include "Core/Source/XMLParser/XMLNodeWriter.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace zk {

namespace {

const char kXMLNodeExSource[] = "Core/Source/XMLParser/XMLNodeEx";
const char kXMLNodeExEmptyText[] = "";
// The first list an edit makes holds this many entries; lists then double.
constexpr uint32_t kXMLNodeExFirstListSize = 4;

// A heap copy with its terminating zero; null for an empty text.
char* CopyText(const char* text) {
    if (!text || !*text) return nullptr;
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
        case ESCAPED:
            return "ESCAPED";
        case RAW:
            return "RAW";
    }
    return "UNKNOWN";
}

// The children live in the arena and go with it; an arena of this node's own
// goes with the last pointer to one of its nodes.
CXMLNodeEx::~CXMLNodeEx() { FreeOwnTexts(); }

void CXMLNodeEx::FreeText(const char* text) const {
    if (text && !(m_Arena && m_Arena->OwnsText(text))) delete[] text;
}

void CXMLNodeEx::FreeOwnTexts() {
    if (m_OwnsTexts) {
        m_OwnsTexts = false;
        FreeText(m_Name);
        FreeText(m_Value);
        for (uint32_t i = 0; i < m_AttributeCount; ++i) {
            FreeText(m_Attributes[i].name);
            FreeText(m_Attributes[i].value);
        }
    }
    m_Name = m_Value = nullptr;
    m_AttributeCount = 0;
}

void CXMLNodeEx::NeedTeardown() {
    if (m_Home && !m_InTeardown) {
        m_InTeardown = true;
        m_Home->KeepForTeardown(this);
    }
}

void CXMLNodeEx::MarkOwnsTexts() {
    m_OwnsTexts = true;
    NeedTeardown();
}

void CXMLNodeEx::UseNewArena(std::shared_ptr<CXMLNodeArena> arena) {
    m_Arena = arena.get();
    m_OwnArena = std::move(arena);
    NeedTeardown();
}

bool CXMLNodeEx::EnsureArena() {
    if (!m_Arena) UseNewArena(std::make_shared<CXMLNodeArena>());
    return true;
}

void CXMLNodeEx::Clear() {
    // Arenas are let go after the walk: they may hold nodes it still visits.
    std::vector<std::shared_ptr<CXMLNodeArena>> released;
    std::vector<CXMLNodeEx*> pending{this};
    while (!pending.empty()) {
        CXMLNodeEx* node = pending.back();
        pending.pop_back();
        node->FreeOwnTexts();
        pending.insert(pending.end(), node->m_Children, node->m_Children + node->m_ChildCount);
        // The lists lie in the arena being let go, or are simply left there.
        node->m_Children = nullptr;
        node->m_ChildCount = node->m_ChildCapacity = 0;
        node->m_Attributes = nullptr;
        node->m_AttributeCapacity = 0;
        node->m_CutShort = false;
        if (node->m_OwnArena) released.push_back(std::move(node->m_OwnArena));
        node->m_Arena = node->m_Home;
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

std::shared_ptr<IXMLNode> CXMLNodeEx::Share(CXMLNodeEx* child) const {
    if (m_OwnArena) return std::shared_ptr<IXMLNode>(m_OwnArena, child);
    return std::shared_ptr<IXMLNode>(m_Arena->shared_from_this(), child);
}

bool CXMLNodeEx::ReserveChildren(uint32_t count) {
    if (count <= m_ChildCapacity) return true;
    CXMLNodeEx** list = m_Arena->NewArray<CXMLNodeEx*>(count);
    if (!list) return false;
    if (m_ChildCount) std::memcpy(list, m_Children, sizeof(CXMLNodeEx*) * m_ChildCount);
    m_Children = list;
    m_ChildCapacity = count;
    return true;
}

bool CXMLNodeEx::ReserveAttributes(uint32_t count) {
    if (count <= m_AttributeCapacity) return true;
    SXMLAttribute* list = m_Arena->NewArray<SXMLAttribute>(count);
    if (!list) return false;
    if (m_AttributeCount) std::memcpy(list, m_Attributes, sizeof(SXMLAttribute) * m_AttributeCount);
    m_Attributes = list;
    m_AttributeCapacity = count;
    return true;
}

std::shared_ptr<IXMLNode> CXMLNodeEx::AddChild() {
    if (!EnsureArena()) return nullptr;
    if (m_ChildCount == m_ChildCapacity && !ReserveChildren(std::max(kXMLNodeExFirstListSize, m_ChildCapacity * 2)))
        return nullptr;
    CXMLNodeEx* child = m_Arena->NewNode();
    if (!child) return nullptr;
    m_Children[m_ChildCount++] = child;
    return Share(child);
}

int CXMLNodeEx::GetChildCount() const { return static_cast<int>(m_ChildCount); }

std::shared_ptr<IXMLNode> CXMLNodeEx::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) return nullptr;
    return Share(m_Children[index]);
}

IXMLNode* CXMLNodeEx::GetChildAt(int index) const {
    if (index < 0 || index >= GetChildCount()) return nullptr;
    return m_Children[index];
}

std::shared_ptr<IXMLNode> CXMLNodeEx::FindChild(const char* name, int n) const {
    if (n < 0) return nullptr;
    for (uint32_t i = 0; i < m_ChildCount; ++i)
        if (m_Children[i]->IsNamed(name) && n-- == 0) return Share(m_Children[i]);
    return nullptr;
}

void CXMLNodeEx::RemoveChild(int index) {
    if (index < 0 || index >= GetChildCount()) return;
    m_Children[index]->Clear();
    std::memmove(m_Children + index, m_Children + index + 1,
                 sizeof(CXMLNodeEx*) * (m_ChildCount - static_cast<uint32_t>(index) - 1));
    --m_ChildCount;
}

void CXMLNodeEx::SetValue(const char* text) {
    FreeText(m_Value);
    m_Value = CopyText(text);
    MarkOwnsTexts();
}

void CXMLNodeEx::SetName(const char* text) {
    FreeText(m_Name);
    m_Name = CopyText(text);
    MarkOwnsTexts();
}

void CXMLNodeEx::SetAttribute(const char* name, const char* value) {
    if (!name || !*name) return;
    MarkOwnsTexts();
    const int index = FindXMLAttribute(m_Attributes, static_cast<int>(m_AttributeCount), name);
    if (index >= 0) {
        FreeText(m_Attributes[index].value);
        m_Attributes[index].value = CopyText(value);
        return;
    }
    if (m_AttributeCount == m_AttributeCapacity &&
        !(EnsureArena() && ReserveAttributes(std::max(kXMLNodeExFirstListSize, m_AttributeCapacity * 2))))
        return;
    char* nameCopy = CopyText(name);
    if (!nameCopy) return;
    m_Attributes[m_AttributeCount++] = SXMLAttribute{nameCopy, CopyText(value)};
}

void CXMLNodeEx::RemoveAttribute(const char* name) {
    const int index = FindXMLAttribute(m_Attributes, static_cast<int>(m_AttributeCount), name);
    if (index < 0) return;
    FreeText(m_Attributes[index].name);
    FreeText(m_Attributes[index].value);
    // The last pair takes the removed one's place.
    m_Attributes[index] = m_Attributes[--m_AttributeCount];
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
    const int index = FindXMLAttribute(m_Attributes, static_cast<int>(m_AttributeCount), name);
    const char* value = index < 0 ? nullptr : m_Attributes[index].value;
    return value ? value : kXMLNodeExEmptyText;
}

bool CXMLNodeEx::HasAttribute(const std::string& name) const { return HasAttribute(name.c_str()); }
bool CXMLNodeEx::HasAttribute(const char* name) const {
    return FindXMLAttribute(m_Attributes, static_cast<int>(m_AttributeCount), name) >= 0;
}

}  // namespace zk
