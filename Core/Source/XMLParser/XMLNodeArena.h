#pragma once
// The storage of one XML node tree: the loaded document's text (names,
// values and attribute texts stay in the parser's buffer) and large blocks
// from which the tree's nodes, child lists and attribute lists are carved.
// Everything goes at once when the arena goes, so loading allocates a block
// now and then instead of once per node, and a tree is freed in one sweep.
//
// Nodes hand themselves out as shared pointers that share the arena's
// ownership, so a node held by a caller keeps the whole arena alive.
// Storage is never reused while the arena lives: a removed child's place is
// given back with the tree. A few of the largest blocks outlive their tree,
// for the next large one (see the cache in XMLNodeArena.cpp).

#include "Core/Source/XMLParser/XMLSaxParser.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CXMLNodeEx;

class CXMLNodeArena final : public std::enable_shared_from_this<CXMLNodeArena> {
public:
    CXMLNodeArena() = default;
    ~CXMLNodeArena();
    CXMLNodeArena(const CXMLNodeArena&) = delete;
    CXMLNodeArena& operator=(const CXMLNodeArena&) = delete;

    // Frees the largest blocks kept from trees that went (memory running
    // low, or a measure of what one tree takes).
    static void ReleaseKeptBlocks();

    // The parser that reads the tree's document; its buffer holds the loaded
    // texts.
    CXMLSaxParser& Parser() { return m_Parser; }
    // True when the text lies in the loaded document.
    bool OwnsText(const char* text) const { return m_Parser.OwnsText(text); }

    // A new empty node whose children will come from this arena; null when
    // memory ran out (logged).
    CXMLNodeEx* NewNode();
    // Uninitialised room for count items of a trivially destructible type;
    // null when memory ran out (logged).
    template <class T>
    T* NewArray(size_t count) {
        return static_cast<T*>(Allocate(sizeof(T) * count, alignof(T)));
    }
    // The node holds something the arena's sweep must give back (heap texts,
    // another arena): its destructor runs when the arena goes. A node is
    // listed once.
    void KeepForTeardown(CXMLNodeEx* node) { m_Teardown.push_back(node); }

private:
    struct Block {
        Block* previous;
        size_t size;
    };

    void* Allocate(size_t bytes, size_t alignment) {
        const uintptr_t at = (reinterpret_cast<uintptr_t>(m_Free) + alignment - 1) & ~(uintptr_t(alignment) - 1);
        if (m_Free && at + bytes <= reinterpret_cast<uintptr_t>(m_FreeEnd)) {
            m_Free = reinterpret_cast<char*>(at + bytes);
            return reinterpret_cast<void*>(at);
        }
        return AllocateInNewBlock(bytes, alignment);
    }
    void* AllocateInNewBlock(size_t bytes, size_t alignment);

    // Blocks grow from this size to the largest, so a small document takes
    // little and a large one few blocks.
    static constexpr size_t kFirstBlockSize = 16u << 10;
    static constexpr size_t kLargestBlockSize = 4u << 20;

    CXMLSaxParser m_Parser;
    Block* m_LastBlock = nullptr;
    char* m_Free = nullptr;
    char* m_FreeEnd = nullptr;
    size_t m_NextBlockSize = kFirstBlockSize;
    std::vector<CXMLNodeEx*> m_Teardown;
};

}  // namespace zk
