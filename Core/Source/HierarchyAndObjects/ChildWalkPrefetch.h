#pragma once
// Cache hints for the per-frame walks over a child list. Every object is a
// heap block of its own, so a walk over a large tree waits on memory for
// each in turn. Asking for an object's lines some children ahead (its table
// pointer and the stretch of per-frame fields) lets those waits overlap.
// Its drawables' list and first drawable are asked for only when the walk
// will read them: when what the object keeps of them is stale, when they
// have per-frame updates, or, before drawing, when their order numbers are
// to be written. Hints only: nothing is read that the walk would not read,
// and a wrong guess costs a wasted line.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "ZarnelKernel/Source/Utilities/CacheHint.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zk::walkprefetch {

constexpr size_t kLineBytes = 64;
// How far ahead of the visited child each stage looks: a stage reads what
// the one before it asked for, so each comes a few visits after it.
constexpr size_t kObjectAhead = 32;
constexpr size_t kListAhead = 20;
constexpr size_t kDrawableAhead = 12;
constexpr size_t kDrawableBaseAhead = 5;
// The per-frame stretch from CHierarchyObject::GetWalkFields on: the 2D
// link, the hierarchy, the child list, then a 2D object's flight, order,
// dirty flags and what it keeps of its drawables.
constexpr size_t kWalkBytes = sizeof(CHierarchyObject2D*) + sizeof(CHierarchy*) +
                              sizeof(std::vector<CHierarchyObject*>) + sizeof(std::shared_ptr<void>) +
                              sizeof(int32_t) + 4 * sizeof(bool) + sizeof(CObject2DGfxList::SWalkState);

// Every line that holds a byte of [start, start + bytes), wherever the start
// falls in its line.
inline void Span(const void* start, size_t bytes) {
    const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~uintptr_t(kLineBytes - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(start) + bytes;
    for (uintptr_t line = first; line < end; line += kLineBytes) PrefetchLine(reinterpret_cast<const void*>(line));
}

// Whether the walk will read the object's drawables' list.
inline bool ReadsDrawables(const CHierarchyObject* child, bool preRender) {
    const CHierarchyObject2D* part = child->GetObject2DLink();
    if (!part) return false;
    // The kept figures first: they lie in the stretch asked for earlier,
    // the list's own pointers do not.
    const CObject2DGfxList::SWalkState& kept = part->GetGfxWalkState();
    if (kept.known && (preRender ? kept.numbered : !kept.updated)) return false;
    return !part->GetGfx().empty();
}

// Called for each child index before the child is visited (preRender for
// the pre-render walk, which writes order numbers; else the update walk,
// which calls the drawables' updates through their interface).
inline void Ahead(const std::vector<CHierarchyObject*>& children, size_t index, bool preRender) {
    const size_t count = children.size();
    if (index + kObjectAhead < count) {
        const CHierarchyObject* child = children[index + kObjectAhead];
        PrefetchLine(child);
        Span(child->GetWalkFields(), kWalkBytes);
    }
    if (index + kListAhead < count && ReadsDrawables(children[index + kListAhead], preRender))
        PrefetchLine(children[index + kListAhead]->GetObject2DLink()->GetGfx().data());
    if (index + kDrawableAhead < count && ReadsDrawables(children[index + kDrawableAhead], preRender))
        if (const IGfxObject2D* drawable = children[index + kDrawableAhead]->GetObject2DLink()->GetGfx().front().get())
            PrefetchLine(drawable);
    // The order key lies in the first line of the drawable's whole object,
    // elsewhere in its block; the cast finds the start from the line asked
    // for above.
    if (preRender && index + kDrawableBaseAhead < count && ReadsDrawables(children[index + kDrawableBaseAhead], true))
        if (const IGfxObject2D* drawable = children[index + kDrawableBaseAhead]->GetObject2DLink()->GetGfx().front().get())
            PrefetchLine(dynamic_cast<const void*>(drawable));
}

}  // namespace zk::walkprefetch
