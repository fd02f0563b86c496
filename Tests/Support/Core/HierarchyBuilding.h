#pragma once
// Hierarchies and child lists for the scene-graph tests, and scenes built in
// code, written by the engine's writer and read back in either stored form.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"

#include <functional>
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

// How many connections of the object's trigger call the target's method;
// 0 when the object, its trigger or the target is missing.
int CountConnections(const std::shared_ptr<zk::CHierarchyObject>& object, const std::string& trigger,
                     const std::shared_ptr<zk::CHierarchyObject>& target, const std::string& method);

// The two forms a hierarchy is stored in.
enum class EStoredForm { kMapFile, kBinaryTwin };
// "map file" or "binary twin".
const char* FormName(EStoredForm form);

// Fills the 2D scene "Scene" of a hierarchy being built.
using SceneBuilder = std::function<void(zk::CHierarchy& hierarchy, const zk::HierarchyObjectPtr& scene)>;
// Builds the hierarchy `name` (its root holds the scene, of the class, which
// `build` fills) and saves it with the engine's writer as
// "<folder>/<name>.morlmap" and, with the twin, as
// "<folder>/<name>Twin.morlbin"; the built hierarchy is finalized. False
// when a save fails.
bool SaveBuiltScene(const std::string& folder, const std::string& name, const SceneBuilder& build, bool withTwin,
                    const std::string& sceneClass = "CNonWideScene2D");
// Loads the form of what SaveBuiltScene wrote into the hierarchy.
bool LoadBuiltScene(zk::CHierarchy& hierarchy, const std::string& folder, const std::string& name, EStoredForm form);

}  // namespace ZarnelTest
