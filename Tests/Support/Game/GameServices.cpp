#include "Tests/Support/Game/GameServices.h"

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/RendererFactory.h"
#include "Core/Source/Services/Services.h"

#include <gtest/gtest.h>

namespace projecttest {

bool StartGameServices(const GameServicesSetup& setup, std::shared_ptr<zk::CNewInput>& input) {
    zk::SetJSONManager(std::make_shared<zk::CJSONManager>(setup.gameJson));
    zk::CSoundManager::CreateInstance(zk::CMorl::Instance()->Link());
    zk::CMusicManager::CreateInstance(zk::CMorl::Instance()->Link());
    zk::SetCursor(std::make_shared<zk::CCursor>());
    if (!zk::CreateRenderer(setup.host, setup.root)) {
        ADD_FAILURE() << "no renderer";
        return false;
    }
    input = zk::CNewInput::Create();
    zk::SetInput(input);
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::CreateInstance();
    manager->SetDataFolderName(setup.folder.substr(setup.folder.rfind('/') + 1));
    return true;
}

void StopGameServices(std::shared_ptr<zk::CNewInput>& input) {
    zk::CProfileManager::DestroyInstance();
    zk::SetInput(nullptr);
    input.reset();
    zk::ReleaseRenderer();
    zk::SetCursor(nullptr);
    zk::CSoundManager::DestroyInstance();
    zk::CMusicManager::DestroyInstance();
    zk::SetJSONManager(nullptr);
}

}  // namespace projecttest
