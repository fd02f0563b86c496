#pragma once
// CGroup: a plain container of scene objects. Hidden groups named after an
// event field of their parent hold that event's actions in the editor.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

namespace zk {

class CGroup : public CHierarchyObject {
    ZK_RTTI_CLASS(CGroup)

public:
    CGroup() = default;
};

}  // namespace zk
