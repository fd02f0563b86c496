#include "Core/Source/GameObjects/Comment.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/HierarchyAndObjects/VisibleObject.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace zk {
namespace {

// Read by comments as they start to speak, possibly off the main thread.
std::atomic<bool> g_VoiceoversEnabled{true};
// Main thread only, like the sound manager.
std::weak_ptr<CSoundInstance> g_CurrentVoice;
// Main thread only: comments load and hide there.
std::vector<std::weak_ptr<CVisibleObject>> g_LiveComments;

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

void CComment::AddLiveComment(const std::shared_ptr<CVisibleObject>& comment) {
    std::erase_if(g_LiveComments, [](const std::weak_ptr<CVisibleObject>& live) { return live.expired(); });
    if (comment) g_LiveComments.push_back(comment);
}

void CComment::HideAll() {
    // A copy: hiding may run code that adds comments.
    const std::vector<std::weak_ptr<CVisibleObject>> live = g_LiveComments;
    for (const std::weak_ptr<CVisibleObject>& weak : live)
        if (std::shared_ptr<CVisibleObject> comment = weak.lock()) comment->Hide();
}

}  // namespace zk
