#pragma once
// CDebugFilter: with "Show children if debug is enabled" set, a debug build
// filters its subtree out inside a project (as the field's description
// tells the designer); clear, the children show. A build that is not a debug
// build filters nothing. Outside a project the children follow their own
// visibility.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

namespace zk {

class CDebugFilter : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CDebugFilter)

public:
    CDebugFilter() = default;
    ~CDebugFilter() override;

    bool IsVisible() override;

    // Whether the engine was built as a debug build: one compiled without
    // NDEBUG.
    static bool IsDebugBuild();

    bool m_ShowChildrenIfDebug = true;  // "Show children if debug is enabled"
};

}  // namespace zk
