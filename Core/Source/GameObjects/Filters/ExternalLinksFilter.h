#pragma once
// CExternalLinksFilter: inside a project its subtree shows only while the
// game.json switch "allow_external_links" equals "Show children if external
// links allowed" (so by default only where links out of the game are
// allowed). Outside a project the children follow their own visibility.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

namespace zk {

class CExternalLinksFilter : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CExternalLinksFilter)

public:
    CExternalLinksFilter() = default;
    ~CExternalLinksFilter() override;

    bool IsVisible() override;

    bool m_ShowChildrenIfAllowed = true;  // "Show children if external links allowed"
};

}  // namespace zk
