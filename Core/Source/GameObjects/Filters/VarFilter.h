#pragma once
// CVarFilter: inside a project its subtree shows only while the game.json
// switch named by "Var name" equals "Show children if var is true": with
// the default only when the key is on, otherwise only when it is off or
// missing. Outside a project the children follow their own visibility.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <string>

namespace zk {

class CVarFilter : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CVarFilter)

public:
    CVarFilter() = default;
    ~CVarFilter() override;

    bool IsVisible() override;

    std::string m_VarName;             // "Var name"
    bool m_ShowChildrenIfTrue = true;  // "Show children if var is true"
};

}  // namespace zk
