#include "Core/Source/GameObjects/Subtitle.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FileSystem/DiskPaths.h"
#include "Include/RTTI/ClassRegistration.h"

#include <memory>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CSubtitle, CLabel, 0)

void CSubtitle::Show() {
    CLabel::Show();
    const std::string& caption = GetCaption();
    if (caption.empty()) return;
    std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance();
    if (!sounds) return;
    // The caption comes from data: a voice outside the game folder is
    // refused, and the refusal logged.
    const std::string voice = caption + ".snd";
    if (!IsSafeDataPath(voice)) return;
    sounds->PlayVoiceover(voice, false);
}

}  // namespace zk
