#include "Core/Source/GameObjects/Actions/Extras/SaveSoundtrackAction.h"

#include "Core/Source/FileSystem/IFileSystem.h"
#include "Core/Source/GameObjects/Actions/Extras/ExportFolder.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSaveSoundtrackAction, CActionLogic, 0)

namespace {
const char kSaveSoundtrackFunction[] = "zk::CSaveSoundtrackAction::DoFireAction";
}  // namespace

bool CSaveSoundtrackAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSaveSoundtrackAction;
    FieldTable<C> fields(type);
    fields.Field("Soundtrack file", &C::m_SoundtrackFile, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Save to desktop", &C::m_SaveToDesktop)
        .Description("By default soundtrack is being saved to MyDocuments folder.");
    fields.Field("Custom file name", &C::m_CustomFileName)
        .Description("Optional custom name for saved file (without extension).");
    fields.Field("Custom Folder Name", &C::m_CustomFolderName, kFieldDisplayedText)
        .Description("Select a key from the dictionary for localized name of custom folder.");
    return true;
}

std::string CSaveSoundtrackAction::TargetFileName() const {
    std::string custom = m_CustomFileName;
    SanitizeFileName(custom);
    // Only the soundtrack's own name is used: the game's folders are not
    // copied into the player's.
    const std::string name =
        custom.empty() ? GetFileName(m_SoundtrackFile) : custom + "." + GetFileExtension(m_SoundtrackFile);
    return IsPlainExportName(name, kSaveSoundtrackFunction) ? name : std::string();
}

bool CSaveSoundtrackAction::DoFireAction() {
    std::string folder;
    if (!ComposeExportFolder(m_SaveToDesktop, m_CustomFolderName, folder, kSaveSoundtrackFunction)) return false;
    const std::string name = TargetFileName();
    if (name.empty()) return false;
    std::shared_ptr<IFileSystem> files = GetFileSystem();
    if (!files) {
        LogError(__FILE__, __LINE__, kSaveSoundtrackFunction, 0, "No file system to copy %s", m_SoundtrackFile.c_str());
        return false;
    }
    return files->CopyFile(m_SoundtrackFile, folder + name);
}

}  // namespace zk
