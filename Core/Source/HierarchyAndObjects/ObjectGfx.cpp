// The drawable operations of a scene object that cannot hold drawables:
// callers keep going without one, and the log tells which class was asked.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

std::shared_ptr<IGfxObject2D> CHierarchyObject::AddGfx(uint32_t, uint32_t) {
    LogWarning(__FILE__, __LINE__, "zk::CHierarchyObject::AddGfx", 0, "Can't add gfx to this class (%s)",
               GetClassName().c_str());
    return std::shared_ptr<IGfxObject2D>();
}

void CHierarchyObject::RemoveGfx(const std::shared_ptr<IGfxObject2D>&) {
    LogWarning(__FILE__, __LINE__, "zk::CHierarchyObject::RemoveGfx", 0, "This class can't have gfx (%s)",
               GetClassName().c_str());
}

void CHierarchyObject::RemoveAllGfx() {
    LogWarning(__FILE__, __LINE__, "zk::CHierarchyObject::RemoveAllGfx", 0, "This class can't have gfx (%s)",
               GetClassName().c_str());
}

}  // namespace zk
