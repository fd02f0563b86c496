#pragma once
// Where the game keeps its files, and the engine's path notation.
//
// Paths are UTF-8. Both "\\" and "/" are accepted as separators on input;
// results use "/" and folder results end with "/". Engine paths may begin
// with "program_data:" (inside the data folder) or be relative to the
// executable's folder; paths beginning with "http:" are served by the
// registered storage (StorageRegistry.h) instead of the disk.

#include "ZarnelKernel/Source/Platform/KernelCopy.h"

#include <string>
#include <string_view>

namespace ZK_NS {

// The user's folders the kernel knows (XDG base and user directories).
enum class SpecialFolder {
    AppData,    // per-user application data ($XDG_DATA_HOME)
    Desktop,    // XDG_DESKTOP_DIR
    Documents,  // XDG_DOCUMENTS_DIR
};

// How far a joined path may reach.
enum class PathScope {
    Anywhere,    // ".." may climb into the base, though not above its first part
    InsideBase,  // the result must stay inside the base: no ".." above it and no absolute relative part
};

// The game's writable data folder: beside the executable for a portable
// game, else the host's data path, else AppData/company/game/ (the private
// copy adds the application and "data").
std::string GetDataFolder();
// The game's cache folder: the host's cache path, else beside the executable
// for a portable game, else AppData/company/game/cache/ (private copy:
// AppData/company/game/application/cache/).
std::string GetCacheFolder();
// The per-user application data root (the data folder beside the executable
// for a portable game).
std::string GetAppDataFolder();
// The folder with a trailing "/", or empty when it cannot be found.
std::string GetSpecialFolder(SpecialFolder folder);
std::string GetDesktopFolder();
std::string GetDocumentsFolder();
#if ZK_PRIVATE_COPY
// The host's content folder, else the executable's folder.
std::string GetContentFolder();
#endif
// The engine's output folder, relative to the working folder.
std::string GetOutputFolder();

// The running executable's path, with or without the extension of its name.
std::string GetExecutablePath(bool keepExtension);
// The executable's folder, ending with "/".
std::string GetExecutableFolder();
std::string GetExecutableName(bool keepExtension);

// Turns an engine path into a file-system path: a drive path stays as it is,
// "program_data:" paths resolve inside the data folder and any other
// relative path beside the executable. A path that leaves its base folder is
// refused with a logged error and gives an empty result.
std::string ResolvePath(std::string_view path);
// Joins base and relative and normalises the result: separators become "/",
// empty parts go and each ".." removes the part before it. False when the
// join cannot be normalised within the scope; out then holds the joined,
// unnormalised text. out may alias base or relative.
bool CombinePath(std::string& out, std::string_view base, std::string_view relative,
                 PathScope scope = PathScope::Anywhere);
// Drive paths, scheme-prefixed paths and rooted paths are absolute;
// "program_data:" paths are not.
bool IsAbsolutePath(std::string_view path);
// Replaces the extension of the file name (dots in folder names are never an
// extension). An empty extension removes it; the dot is optional.
std::string ChangeExtension(std::string_view path, std::string_view extension);
// Every "/" becomes "\\" (for texts that must keep the Windows form).
void ToBackslashes(std::string& path);

namespace Internal {

// Results of CreateDir.
enum CreateDirResult : int {
    CreateDirDone = 0,    // created, or already there
    CreateDirFailed = 1,  // any other failure
    CreateDirAccessDenied = 2,
    CreateDirParentMissing = 3,
};

// Creates one folder.
int CreateDir(const std::string& path);
// Creates the folder and every missing parent; logs failures other than a
// denied access.
void CreateDirFullPath(const std::string& path);

}  // namespace Internal

bool IsDirectory(const std::string& path);
bool IsFile(const std::string& path);
// Deletes every file of the folder and, recursively, every subfolder whose
// name does not begin with "." (such folders, ".git" say, are kept).
// Symbolic links are removed, never followed. With removeSelf the folder is
// removed too, and the result tells whether that worked; otherwise the
// result tells whether the folder could be listed.
bool DeleteDirectoryContents(const std::string& path, bool removeSelf);

}  // namespace ZK_NS
