#pragma once
// The folder a localisation test run collects the generated glyph files in:
// one copy of each font's glyph pictures and face descriptions per language,
// so that the testers see every language's fonts side by side.

#include <string>

namespace zk {

class IFileSystem;

namespace LocalizationTestFolder {

// "localize_test" in the engine's output folder under the working folder,
// as an absolute path (the file system reads relative paths as the
// executable's).
std::string Path();

// Removes the folder with its contents and makes it anew.
void Prepare(IFileSystem& fileSystem);
// Copies the generated glyph files ("font_*.vozi") under their own names and
// the face descriptions ("*_TTF_*.desc" and the like) with the language
// written before the face kind; answers how many files were copied.
int CopyGeneratedFiles(IFileSystem& fileSystem, const std::string& language);
// Mounts the folder as one more root of the file system.
void Mount(IFileSystem& fileSystem);

// "_TTF_", "_OTF_" and "_TTC_" each get "_<language>" before them.
std::string DescriptionNameForLanguage(const std::string& name, const std::string& language);

}  // namespace LocalizationTestFolder
}  // namespace zk
