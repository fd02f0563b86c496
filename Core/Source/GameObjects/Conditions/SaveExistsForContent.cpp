#include "Core/Source/GameObjects/Conditions/SaveExistsForContent.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/Services/Services.h"

namespace zk {

bool SaveExistsForContent(const std::string& contentName) {
    std::shared_ptr<IProfileManager> manager = GetProfileManager();
    std::shared_ptr<IProfile> profile = manager ? manager->GetActiveProfile() : nullptr;
    std::shared_ptr<IFileSystem> fileSystem = GetFileSystem();
    if (!profile || !fileSystem) return false;
    const std::string saveName = profile->GetSaveName(contentName);
    if (saveName.empty()) return false;
    const std::string folder = manager->GetProfilesFolder();
    bool opened = false;
    if (fileSystem->VerifyPackage(folder + saveName, opened)) return true;
    return fileSystem->VerifyPackage(folder + profile->GetBackupSaveName(contentName), opened);
}

}  // namespace zk
