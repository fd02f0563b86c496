#pragma once
// CItemV2Def: the definition of an item of the second item system: its name and the
// picture used when an instance sets none.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>

namespace zk {

class CItemV2Def : public CHierarchyObject {
    ZK_RTTI_CLASS(CItemV2Def)

public:
    CItemV2Def() = default;

private:
    std::string m_ItemName;            // "Item Name"
    std::string m_DefaultTextureName;  // "Default Texture Name"
};

}  // namespace zk
