#include "Core/Source/GameObjects/Actions/Extras/SaveWallpaperAction.h"

#include "Core/Source/GameObjects/Actions/Extras/ExportFolder.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/WallpaperGenerator.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CSaveWallpaperAction, CActionLogic, 0)

bool CSaveWallpaperAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSaveWallpaperAction;
    FieldTable<C> fields(type);
    fields.Field("Wallpaper file", &C::m_WallpaperFile, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Logo file", "Top Left", &C::m_TopLeft, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Logo file", "Top Right", &C::m_TopRight, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Logo file", "Bottom Left", &C::m_BottomLeft, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Logo file", "Bottom Right", &C::m_BottomRight, kFieldResourceName).FileFilter(kImageFileFilter);
    fields.Field("Resolution", &C::m_Resolution, kFieldNamedValues);
    fields.Field("Save to desktop", &C::m_SaveToDesktop)
        .Description("By default wallpaper is being saved to MyDocuments folder.");
    fields.Field("Custom Folder Name", &C::m_CustomFolderName, kFieldDisplayedText)
        .Description("Select a key from the dictionary for localized name of MyDocuments folder.");
    return true;
}

void CSaveWallpaperAction::GetResolutionSize(int32_t resolution, int32_t& width, int32_t& height) {
    static const int32_t kSizes[][2] = {{1920, 1080}, {1400, 1050}, {1366, 768}, {1024, 768}, {1024, 600}};
    const int32_t index = resolution >= 0 && resolution < 5 ? resolution : 0;
    width = kSizes[index][0];
    height = kSizes[index][1];
}

bool CSaveWallpaperAction::DoFireAction() {
    std::string folder;
    if (!ComposeExportFolder(m_SaveToDesktop, m_CustomFolderName, folder, "zk::CSaveWallpaperAction::DoFireAction"))
        return false;
    int32_t width = 0;
    int32_t height = 0;
    GetResolutionSize(m_Resolution, width, height);
    return WallpaperGenerator::Generate(m_WallpaperFile, m_TopLeft, m_TopRight, m_BottomLeft, m_BottomRight, folder,
                                        width, height);
}

}  // namespace zk
