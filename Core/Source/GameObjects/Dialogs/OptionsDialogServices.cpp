#include "Core/Source/GameObjects/Dialogs/OptionsDialogServices.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Platform/Host.h"

namespace zk::optionsdialog {

IMorl* RootOf(const CHierarchyObject& object) {
    IMorl* root = object.GetCore();
    return root ? root : GetEngineRoot();
}

std::shared_ptr<CMusicManager> Music(IMorl* root) {
    std::shared_ptr<CMusicManager> music = root ? root->GetMusicManager() : nullptr;
    return music ? music : CMusicManager::GetInstance();
}

std::shared_ptr<CSoundManager> Sounds(IMorl* root) {
    std::shared_ptr<CSoundManager> sounds = root ? root->GetSoundManager() : nullptr;
    return sounds ? sounds : CSoundManager::GetInstance();
}

std::shared_ptr<IGfxRenderer> Renderer(IMorl* root) {
    std::shared_ptr<IGfxRenderer> renderer = root ? root->GetRenderer() : nullptr;
    return renderer ? renderer : GetRenderer();
}

std::shared_ptr<ICursor> Cursor(IMorl* root) {
    std::shared_ptr<ICursor> cursor = root ? root->GetCursor() : nullptr;
    return cursor ? cursor : GetCursor();
}

IHost* Host(IMorl* root) {
    IHost* host = root ? root->GetHost() : nullptr;
    return host ? host : GetHost();
}

std::shared_ptr<CProfileManager> Profiles() { return CProfileManager::GetInstance(); }

}  // namespace zk::optionsdialog
