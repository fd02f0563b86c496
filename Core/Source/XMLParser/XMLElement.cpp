#include "Core/Source/XMLParser/XMLElement.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>
#include <new>

namespace zk {

namespace {
const char kXMLElementSource[] = "Core/Source/XMLParser/XMLElement";
}  // namespace

const char* EXMLElement::ToString(TYPE type) {
    switch (type) {
        case NONE:
            return "NONE";
        case START:
            return "START";
        case END:
            return "END";
        case TEXT:
            return "TEXT";
    }
    return "UNKNOWN";
}

SXMLAttributeList::SXMLAttributeList(const SXMLAttributeList& other) { *this = other; }

SXMLAttributeList& SXMLAttributeList::operator=(const SXMLAttributeList& other) {
    if (this == &other) return *this;
    m_Count = 0;
    while (m_Capacity < other.m_Count)
        if (!Grow()) return *this;
    std::memcpy(Data(), other.Data(), sizeof(SXMLAttribute) * static_cast<size_t>(other.m_Count));
    m_Count = other.m_Count;
    return *this;
}

int FindXMLAttribute(const SXMLAttribute* pairs, int count, const char* name) {
    if (!name) return -1;
    for (int i = 0; i < count; ++i)
        if (pairs[i].name && pairs[i].name[0] == name[0] && std::strcmp(pairs[i].name, name) == 0) return i;
    return -1;
}

int SXMLAttributeList::Find(const char* name) const { return FindXMLAttribute(Data(), m_Count, name); }

const char* SXMLAttributeList::Get(const char* name) const {
    const int index = Find(name);
    return index < 0 ? nullptr : Data()[index].value;
}

int SXMLAttributeList::Set(const char* name, const char* value) {
    const int index = Find(name);
    if (index >= 0) {
        Data()[index].value = value;
        return index;
    }
    if (m_Count == m_Capacity && !Grow()) return -1;
    Data()[m_Count] = SXMLAttribute{name, value};
    return m_Count++;
}

void SXMLAttributeList::RemoveAt(int index) {
    if (index < 0 || index >= m_Count) return;
    SXMLAttribute* pairs = Data();
    pairs[index] = pairs[m_Count - 1];
    --m_Count;
}

bool SXMLAttributeList::Grow() {
    const int capacity = m_Capacity * 2;
    std::unique_ptr<SXMLAttribute[]> heap(new (std::nothrow) SXMLAttribute[static_cast<size_t>(capacity)]);
    if (!heap) {
        LogError(kXMLElementSource, __LINE__, "zk::SXMLAttributeList::Set", 0, "Can't allocate %i bytes, fail",
                 static_cast<int>(sizeof(SXMLAttribute)) * capacity);
        return false;
    }
    std::memcpy(heap.get(), Data(), sizeof(SXMLAttribute) * static_cast<size_t>(m_Count));
    m_Heap = std::move(heap);
    m_Capacity = capacity;
    return true;
}

}  // namespace zk
