#pragma once
// The project of this process and the project an object belongs to, for
// code that needs no more of the project than a pointer to it.

#include <memory>

namespace zk {

class CHierarchyObject;
class CProject;

// The project of this process: set by the project's Initialize, empty before
// and after it is gone.
std::shared_ptr<CProject> GetCurrentProject();

// The project of the object's hierarchy when it is a CProject.
std::shared_ptr<CProject> FindOwningProject(const CHierarchyObject& object);

}  // namespace zk
