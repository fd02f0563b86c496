#pragma once
// The rule that leads from a reflected class's name to its files. A class
// lives in a file named after it: its name without `zk::` and without its
// one-letter kind prefix (C, or c), underscores kept or dropped
// (zk::CHierarchyObject: HierarchyObject.h and .cpp; CProject_GameContent:
// ProjectGameContent.* or Project_GameContent.*). Otherwise the file is a
// family file whose first comment (the first run of `//` lines in the file)
// holds a line
//     // Classes: CFirst, CSecond,
//     //    CThird
// naming its reflected classes, separated by commas; a line that ends in a
// comma goes on in the next comment line.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ClassFiles {

// The class name the file names follow: without `zk::` and the kind prefix.
std::string BaseName(std::string_view className);
bool IsNamedAfter(std::string_view className, const std::filesystem::path& file);
// The classes listed by the first comment of a file's text.
std::vector<std::string> ListedClasses(std::string_view text);
bool SatisfiesRule(std::string_view className, const std::filesystem::path& file, std::string_view text);

// A path as the compiler wrote it in __FILE__ (absolute, or relative to the
// build folder it compiled in, with `..` segments where a unity batch
// included the source), relative to the repository root; empty when it
// leads outside the repository.
std::filesystem::path RepositoryRelative(std::string_view compiledPath, const std::filesystem::path& repositoryRoot,
                                         const std::filesystem::path& buildRoot);

}  // namespace ClassFiles
