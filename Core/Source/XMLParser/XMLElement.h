#pragma once
// The event record of the XML pull parser: one start tag with its
// attributes, one end tag or one text run. Every text pointer points into the
// parser's buffer and stays valid while the parser lives.

#include <cstdint>
#include <memory>

namespace zk {

struct EXMLElement {
    enum TYPE : int {
        NONE = 0,
        START = 1,
        END = 2,
        TEXT = 3,
    };
    static const char* ToString(TYPE type);
};

struct SXMLAttribute {
    const char* name = nullptr;
    const char* value = nullptr;
};

// Index of the pair with that name among count pairs, or -1 (also for a
// null name).
int FindXMLAttribute(const SXMLAttribute* pairs, int count, const char* name);

// Ordered (name, value) pairs. Five pairs live in place; beyond that the
// capacity doubles (10, 20, ...) on the heap. Names compare byte-wise and
// case-sensitively. The list stores pointers only; whoever fills it owns the
// texts.
class SXMLAttributeList {
public:
    static constexpr int kInlineCapacity = 5;

    SXMLAttributeList() = default;
    SXMLAttributeList(const SXMLAttributeList& other);
    SXMLAttributeList& operator=(const SXMLAttributeList& other);
    ~SXMLAttributeList() = default;

    int GetCount() const { return m_Count; }
    const SXMLAttribute& operator[](int index) const { return Data()[index]; }
    SXMLAttribute& operator[](int index) { return Data()[index]; }

    // Index of the pair with that name, or -1.
    int Find(const char* name) const;
    // The value of the pair with that name; null when there is none (or when
    // its value is absent).
    const char* Get(const char* name) const;
    // A pair of the same name takes the new value and keeps its place;
    // otherwise the pair is appended. Answers the pair's index, or -1 when the
    // list could not grow (logged).
    int Set(const char* name, const char* value);
    // The last pair moves into the freed place. Out-of-range indexes do
    // nothing.
    void RemoveAt(int index);
    // Forgets every pair; the storage is kept for reuse.
    void Clear() { m_Count = 0; }

private:
    SXMLAttribute* Data() { return m_Heap ? m_Heap.get() : m_Inline; }
    const SXMLAttribute* Data() const { return m_Heap ? m_Heap.get() : m_Inline; }
    bool Grow();

    SXMLAttribute m_Inline[kInlineCapacity];
    std::unique_ptr<SXMLAttribute[]> m_Heap;
    int m_Count = 0;
    int m_Capacity = kInlineCapacity;
};

struct SXMLElement {
    const char* name = nullptr;
    const char* text = nullptr;  // text events only
    SXMLAttributeList attributes;
    EXMLElement::TYPE type = EXMLElement::NONE;

    void Reset() {
        name = nullptr;
        text = nullptr;
        attributes.Clear();
        type = EXMLElement::NONE;
    }
};

}  // namespace zk
