// The played-sound recorder: the sound manager's play log, read back.

#include "Tests/Support/Game/PlayedSounds.h"

#include "Core/Source/Audio/SoundManager.h"

namespace ZarnelTest {
namespace {

// The start of the manager's line for one play; the name ends at the next
// quote.
constexpr char kPlayedSoundPrefix[] = "Playing sound '";

}  // namespace

PlayedSounds::PlayedSounds() {
    std::shared_ptr<zk::CSoundManager> manager = zk::CSoundManager::GetInstance();
    if (!manager) return;
    m_LoggedBefore = manager->m_LogPlayingSounds;
    manager->SetDebugLog(true);
    m_Listening = true;
}

PlayedSounds::~PlayedSounds() {
    if (!m_Listening) return;
    if (std::shared_ptr<zk::CSoundManager> manager = zk::CSoundManager::GetInstance())
        manager->SetDebugLog(m_LoggedBefore);
}

std::vector<std::string> PlayedSounds::Names() const {
    const std::string prefix = kPlayedSoundPrefix;
    std::vector<std::string> names;
    for (const std::string& line : m_Log.Messages('m')) {
        if (line.rfind(prefix, 0) != 0) continue;
        const size_t end = line.find('\'', prefix.size());
        if (end != std::string::npos) names.push_back(line.substr(prefix.size(), end - prefix.size()));
    }
    return names;
}

}  // namespace ZarnelTest
