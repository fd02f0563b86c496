#pragma once
// How the file system reaches the disk: paths from data and options may use
// '\\' and any letter case (data authored on Windows); relative paths lie
// beside the executable, like every other engine path.

#include <string>

namespace zk {

// The existing file-system path the engine path names (matched exactly,
// then without regard to letter case), or the path as it would be created.
// Empty when the path leaves its base folder.
std::string ResolveOnDisk(const std::string& path);
bool IsFolderOnDisk(const std::string& path);
bool IsFileOnDisk(const std::string& path);

// A name from data that may be opened directly: relative, without drive,
// scheme or root, and without ".." parts. Refusals are logged.
bool IsSafeDataPath(const std::string& name);

// "A" to "Z" become "a" to "z" (and back); nothing else changes.
std::string ToLowerAsciiCopy(std::string text);
std::string ToUpperAsciiCopy(std::string text);
bool EqualsNoCaseAscii(const std::string& a, const std::string& b);

}  // namespace zk
