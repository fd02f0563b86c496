#include "Core/Source/GameObjects/Comment.h"

#include "Core/Source/Audio/SoundInstance.h"

#include <atomic>

namespace zk {
namespace {

// Read by comments as they start to speak, possibly off the main thread.
std::atomic<bool> g_VoiceoversEnabled{true};
// Main thread only, like the sound manager.
std::weak_ptr<CSoundInstance> g_CurrentVoice;

}  // namespace

void CComment::SetVoiceoversEnabled(bool enabled) {
    g_VoiceoversEnabled = enabled;
    PauseCurrentCommentSound(!enabled, false);
}

bool CComment::AreVoiceoversEnabled() { return g_VoiceoversEnabled; }

void CComment::SetCurrentCommentSound(const std::shared_ptr<CSoundInstance>& voice) { g_CurrentVoice = voice; }

void CComment::PauseCurrentCommentSound(bool pause, bool lower) {
    std::shared_ptr<CSoundInstance> voice = g_CurrentVoice.lock();
    if (!voice || !voice->IsActive()) return;
    if (lower) voice->SetVolume(0.5f);
    voice->SetUserPaused(pause);
}

}  // namespace zk
