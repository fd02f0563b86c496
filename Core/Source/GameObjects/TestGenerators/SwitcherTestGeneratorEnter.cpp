// The test generators' shared location enter.

#include "Core/Source/GameObjects/TestGenerators/SwitcherTestGeneratorEnter.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"

#include <memory>

namespace zk {

void EnterSwitcherTestGenerator(CHierarchyObject& generator, bool& init) {
    const CHierarchy* hierarchy = generator.GetHierarchyRaw();
    if (!hierarchy || hierarchy->IsEditorMode() || init) return;
    if (std::shared_ptr<CProject> project = FindOwningProject(generator)) project->RefreshSwitchers();
    init = true;
}

}  // namespace zk
