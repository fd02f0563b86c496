#pragma once
// The cut-scene node: a project node whose file holds a cut-scene. A header
// of its own, so that the working-thread cut-scene derived from it needs
// only this and not the whole set of node classes.

#include "Core/Source/ProjectObjects/ProjectHierarchyNode.h"

namespace zk {

class CProject_CutScene : public CProject_Hierarchy {
    ZK_RTTI_CLASS(CProject_CutScene)
public:
    CProject_CutScene() = default;
};

}  // namespace zk
