#pragma once
// Reading the project file into a hierarchy whose root is the project: the
// binary twin (".morlbinproj") when the file system has one, else the XML
// file. The engine root's project loading calls this.

#include <memory>
#include <string>

namespace zk {

class CProject;
class IMorl;

// The path on disk of a game file as the file system finds it (names from
// data are matched as the file system matches them); the name unchanged
// when the file system does not know it.
std::string ResolveGameFilePath(const std::string& name);

// root: the engine root that makes the project's hierarchies;
// hierarchyLoadFlag: the identity tag every hierarchy of the project carries;
// creationFlag: the hierarchy is made for tools (editor mode). Empty, with
// the error logged, when the file does not yield exactly one project.
std::shared_ptr<CProject> LoadProjectFile(IMorl* root, const std::string& fileName, bool hierarchyLoadFlag,
                                          bool creationFlag);
// The same through the running engine root, for tools and tests that were
// handed no root.
std::shared_ptr<CProject> LoadProjectFile(const std::string& fileName, bool hierarchyLoadFlag, bool creationFlag);

}  // namespace zk
