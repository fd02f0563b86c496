#pragma once
// Finds where reflected classes are declared: ZK_RTTI_CLASS(<name>) in a
// class body, or a macro whose definition holds ZK_RTTI_CLASS used with the
// class's name as its first argument. Comments and macro definitions
// declare nothing.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ClassFiles {

// Macros defined in the text whose body declares a reflected class.
std::vector<std::string> DeclaringMacros(std::string_view text);
// The classes the text declares, through ZK_RTTI_CLASS or one of the macros.
std::vector<std::string> DeclaredClasses(std::string_view text, const std::vector<std::string>& macros);

// Class name to the files (relative to the root) that declare it, over every
// .h and .cpp of the tree; build folders (those holding a CMakeCache.txt)
// and hidden folders are left out.
using Declarations = std::map<std::string, std::vector<std::filesystem::path>>;
Declarations ScanDeclarations(const std::filesystem::path& repositoryRoot);

// A file's whole text; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);

}  // namespace ClassFiles
