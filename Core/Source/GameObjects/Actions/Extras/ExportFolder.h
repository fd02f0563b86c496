#pragma once
// Where the soundtrack and wallpaper exports write: the player's desktop or
// documents folder, or a folder below it named by a dictionary text. Names
// that come from data or the dictionary are written only when they are one
// plain name, so an export never lands outside the player's folder.

#include <string>

namespace zk {

// One name without a folder part: not empty, no '/', '\\' or NUL, no "..",
// not ".". Anything else is refused with a warning naming the function.
bool IsPlainExportName(const std::string& name, const char* function);

// The export folder, ending with '/': the desktop folder (toDesktop) or the
// documents folder, followed by the dictionary text of the cleaned
// folderKey when the key has one (the folder is then made). False (logged)
// without a home folder, and when that text is not a plain name.
bool ComposeExportFolder(bool toDesktop, const std::string& folderKey, std::string& folder, const char* function);

}  // namespace zk
