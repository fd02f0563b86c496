#pragma once
// Hierarchies and child lists for the scene-graph tests.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

#include <memory>
#include <string>
#include <vector>

namespace ZarnelTest {

// A named hierarchy made by the engine root of the test process.
std::shared_ptr<zk::CHierarchy> MakeHierarchy(const std::string& name, bool editorMode = false);

// The first object of that name below the parent: its children first, then
// depth first through each child in child order; null when there is none.
zk::HierarchyObjectPtr FindDescendant(const zk::HierarchyObjectPtr& parent, const std::string& name);

// The names of the object's children, in child order.
std::vector<std::string> ChildNames(const zk::HierarchyObjectPtr& object);

}  // namespace ZarnelTest
