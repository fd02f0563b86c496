#pragma once
// CDebugFilter: holds content of the game's developers. Inside a project,
// with "Show children if debug is enabled" set, its subtree is filtered
// out; clear, the children show. The answer is the same in every build, so
// what the player sees never depends on how the engine was compiled.
// Outside a project the children follow their own visibility.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

namespace zk {

class CDebugFilter : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CDebugFilter)

public:
    CDebugFilter() = default;
    ~CDebugFilter() override;

    bool IsVisible() override;

    bool m_ShowChildrenIfDebug = true;  // "Show children if debug is enabled"
};

}  // namespace zk
