#include "Core/Source/GameObjects/Actions/Extras/ExportFolder.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Localization/TextLookup.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

#include <memory>

namespace zk {

bool IsPlainExportName(const std::string& name, const char* function) {
    const bool plain = !name.empty() && name != "." && name.find("..") == std::string::npos &&
                       name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (!plain)
        LogWarning(__FILE__, __LINE__, function, 0, "Export refused: '%s' is not a plain file or folder name",
                   name.c_str());
    return plain;
}

bool ComposeExportFolder(bool toDesktop, const std::string& folderKey, std::string& folder, const char* function) {
    folder = toDesktop ? GetDesktopFolder() : GetDocumentsFolder();
    // Without a home folder the names below would be taken relative to the
    // working folder.
    if (folder.empty()) {
        LogError(__FILE__, __LINE__, function, 0, "No %s folder to export into", toDesktop ? "desktop" : "documents");
        return false;
    }
    if (folder.back() != '/') folder += '/';
    std::string key = folderKey;
    SanitizeFileName(key);
    std::string text;
    if (key.empty() || !LookupTextForKey(key, text)) return true;
    if (!IsPlainExportName(text, function)) return false;
    folder += text + "/";
    // A folder that cannot be made fails the write that follows.
    if (std::shared_ptr<IFileSystem> files = GetFileSystem()) files->CreateDirectory(folder);
    return true;
}

}  // namespace zk
