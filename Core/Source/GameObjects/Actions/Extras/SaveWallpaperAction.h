#pragma once
// CSaveWallpaperAction: composes a wallpaper from "Wallpaper file" at the
// size "Resolution" selects, with the four corner logos, and writes it as a
// JPEG into the player's documents folder (or the desktop), into the folder
// the dictionary names for "Custom Folder Name" when it has a text. Answers
// whether the picture was written.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <cstdint>
#include <string>

namespace zk {

class CSaveWallpaperAction : public CActionLogic {
    ZK_RTTI_CLASS(CSaveWallpaperAction)

public:
    CSaveWallpaperAction() = default;

    // 0 1920 x 1080, 1 1400 x 1050, 2 1366 x 768, 3 1024 x 768, 4 1024 x
    // 600; any other value 1920 x 1080.
    static void GetResolutionSize(int32_t resolution, int32_t& width, int32_t& height);

    std::string m_WallpaperFile;     // "Wallpaper file"
    std::string m_TopLeft;           // "Logo file.Top Left"
    std::string m_TopRight;          // "Logo file.Top Right"
    std::string m_BottomLeft;        // "Logo file.Bottom Left"
    std::string m_BottomRight;       // "Logo file.Bottom Right"
    int32_t m_Resolution = 0;        // "Resolution"
    bool m_SaveToDesktop = false;    // "Save to desktop"
    std::string m_CustomFolderName;  // "Custom Folder Name"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
