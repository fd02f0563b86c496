#pragma once
// Cache hints for the per-frame walks over a child list. Every object is a
// heap block of its own, so a walk over a large tree waits on memory for
// each in turn. Asking for an object's lines some children ahead (the one
// with its table pointer and the line of per-frame fields) lets those waits
// overlap. In a frame in which nothing changed the walks read nothing else
// of the object: its drawables are read only when what it keeps of them is
// stale, when they have per-frame updates or when their numbers are to be
// written, and those reads are not hinted. Hints only: nothing is read that
// the walk would not read, and a wrong guess costs a wasted line.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "ZarnelKernel/Source/Utilities/CacheHint.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk::walkprefetch {

constexpr size_t kLineBytes = 64;
// How far ahead of the visited child the hints look.
constexpr size_t kObjectAhead = 32;

// Every line that holds a byte of [start, start + bytes), wherever the start
// falls in its line.
inline void Span(const void* start, size_t bytes) {
    const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~uintptr_t(kLineBytes - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(start) + bytes;
    for (uintptr_t line = first; line < end; line += kLineBytes) PrefetchLine(reinterpret_cast<const void*>(line));
}

inline void Object(const CHierarchyObject* child) {
    PrefetchLine(child);
    Span(child->GetWalkFields(), CHierarchyObject::kWalkFieldBytes);
}

// Called for each child index before the child is visited. The first visit
// asks for the children up to the distance at once, so that the start of a
// list whose parent was not hinted does not wait on each child in turn. The
// walk of a child's own children then starts on lines asked for while its
// elder sibling was walked: two visits ahead the start of the younger
// sibling's child list, one visit ahead the children it names.
inline void Ahead(const std::vector<CHierarchyObject*>& children, size_t index) {
    const size_t count = children.size();
    if (index == 0)
        for (size_t first = 0; first < kObjectAhead && first < count; ++first) Object(children[first]);
    if (index + kObjectAhead < count) Object(children[index + kObjectAhead]);
    if (index + 2 < count) {
        const std::vector<CHierarchyObject*>& list = children[index + 2]->GetChildren();
        if (!list.empty()) PrefetchLines(list.data(), std::min(list.size(), kObjectAhead) * sizeof(list[0]));
    }
    if (index + 1 < count) {
        const std::vector<CHierarchyObject*>& list = children[index + 1]->GetChildren();
        for (size_t first = 0; first < kObjectAhead && first < list.size(); ++first) Object(list[first]);
    }
}

}  // namespace zk::walkprefetch
