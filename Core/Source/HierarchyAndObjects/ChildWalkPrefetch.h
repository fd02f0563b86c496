#pragma once
// Cache hints for the per-frame walks over a child list. Every object, its
// drawables' list and each drawable is a heap block of its own, so a walk
// over a large tree waits on memory for each of them in turn. Asking for
// them some children ahead, in stages (an object's lines, then the 2D part
// its lines lead to, then its drawables' list, then the first drawable and
// its common base), lets those waits overlap. Hints only: nothing is read that the walk would
// not read, and a wrong guess costs a wasted line.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "ZarnelKernel/Source/Utilities/CacheHint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk::walkprefetch {

constexpr size_t kLineBytes = 64;
// How far ahead of the visited child each stage looks: a stage reads what
// the one before it asked for, so each comes a few visits after it.
constexpr size_t kObjectAhead = 32;
constexpr size_t kPartAhead = 24;
constexpr size_t kListAhead = 16;
constexpr size_t kDrawableAhead = 10;
constexpr size_t kDrawableBaseAhead = 4;
// The 2D part's per-frame fields (drawables' list, flight, order, flags)
// come first in it: some 52 bytes.
constexpr size_t kPartBytes = 56;

inline void Lines(const void* start, size_t bytes) { PrefetchLines(start, bytes); }

// Every line that holds a byte of [start, start + bytes), wherever the start
// falls in its line.
inline void Span(const void* start, size_t bytes) {
    const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~uintptr_t(kLineBytes - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(start) + bytes;
    for (uintptr_t line = first; line < end; line += kLineBytes) PrefetchLine(reinterpret_cast<const void*>(line));
}

// Called for each child index before the child is visited. The update walk
// never reads a drawable's own fields (its update goes through the table of
// its interface), so only the pre-render walk, which sets the order, asks
// for the drawable's first line (drawableStart).
inline void Ahead(const std::vector<CHierarchyObject*>& children, size_t index, bool drawableStart) {
    const size_t count = children.size();
    if (index + kObjectAhead < count) Lines(children[index + kObjectAhead], sizeof(CHierarchyObject));
    if (index + kPartAhead < count)
        if (const CHierarchyObject2D* part = children[index + kPartAhead]->GetObject2DLink())
            Span(&part->GetGfx(), kPartBytes);
    if (index + kListAhead < count)
        if (const CHierarchyObject2D* part = children[index + kListAhead]->GetObject2DLink())
            if (!part->GetGfx().empty()) PrefetchLine(part->GetGfx().data());
    if (index + kDrawableAhead < count)
        if (const CHierarchyObject2D* part = children[index + kDrawableAhead]->GetObject2DLink())
            if (!part->GetGfx().empty())
                if (const IGfxObject2D* drawable = part->GetGfx().front().get()) PrefetchLine(drawable);
    // The drawable's order key and scene place lie in the first line of its
    // whole object, elsewhere in its block; the cast finds the start from
    // the line asked for above.
    if (drawableStart && index + kDrawableBaseAhead < count)
        if (const CHierarchyObject2D* part = children[index + kDrawableBaseAhead]->GetObject2DLink())
            if (!part->GetGfx().empty())
                if (const IGfxObject2D* drawable = part->GetGfx().front().get())
                    PrefetchLine(dynamic_cast<const void*>(drawable));
}

}  // namespace zk::walkprefetch
