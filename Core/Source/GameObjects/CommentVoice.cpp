// The voice-overs of comments: one comment voice speaks at a time, under the
// player's voice-over switch and the switch cut-scenes turn off while they
// play.

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/FileSystem/DiskPaths.h"
#include "Core/Source/GameObjects/Comment.h"

#include <atomic>
#include <memory>
#include <string>

namespace zk {

namespace {

// The voice-over that started last.
struct SCommentVoice {
    std::weak_ptr<CSoundInstance> sound;
    std::string key;
    bool stopOnLocationLeave = true;
};

// The voice-over switch is read by comments as they start to speak; the
// rest is main thread only, like the sound manager and the hierarchies.
std::atomic<bool> g_VoiceoversEnabled{true};
std::atomic<bool> g_CommentVoicesAllowed{true};
std::shared_ptr<SCommentVoice> g_CurrentVoice;

bool IsSpeaking(const std::shared_ptr<CSoundInstance>& sound) { return sound && sound->IsActive(); }

void StopCurrentVoice() {
    if (!g_CurrentVoice) return;
    if (std::shared_ptr<CSoundInstance> sound = g_CurrentVoice->sound.lock(); IsSpeaking(sound)) sound->Stop();
    g_CurrentVoice.reset();
}

}  // namespace

void CComment::SetVoiceoversEnabled(bool enabled) {
    g_VoiceoversEnabled = enabled;
    if (!enabled || !g_CommentVoicesAllowed) StopCurrentVoice();
}

bool CComment::AreVoiceoversEnabled() { return g_VoiceoversEnabled; }

void CComment::SetCommentVoicesAllowed(bool allowed) {
    g_CommentVoicesAllowed = allowed;
    if (!allowed || !g_VoiceoversEnabled) StopCurrentVoice();
}

void CComment::PauseCurrentCommentSound(bool pause, bool lower) {
    std::shared_ptr<CSoundInstance> voice = GetCurrentCommentSound();
    if (!IsSpeaking(voice)) return;
    if (lower) voice->SetVolume(0.5f);
    voice->SetUserPaused(pause);
}

std::shared_ptr<CSoundInstance> CComment::GetCurrentCommentSound() {
    return g_CurrentVoice ? g_CurrentVoice->sound.lock() : nullptr;
}

const std::string& CComment::GetCurrentCommentKey() { return g_CurrentVoice ? g_CurrentVoice->key : EmptyText(); }

void CComment::StopVoiceOnLocationLeave() {
    if (g_CurrentVoice && g_CurrentVoice->stopOnLocationLeave) StopCurrentVoice();
}

void PlayCommentVoice(const std::string& textKey, bool stopOnLocationLeave) {
    if (!g_VoiceoversEnabled || !g_CommentVoicesAllowed) return;
    if (g_CurrentVoice && g_CurrentVoice->key == textKey && IsSpeaking(g_CurrentVoice->sound.lock())) return;
    std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance();
    if (!sounds || textKey.empty()) return;
    // The key comes from data: a voice file outside the game folder is
    // refused (and the refusal logged).
    const std::string file = textKey + ".snd";
    if (!IsSafeDataPath(file)) return;
    std::shared_ptr<CSoundInstance> sound = sounds->PlayVoiceover(file, false);
    // Without a new voice the one speaking stays the current one.
    if (!sound) return;
    auto record = std::make_shared<SCommentVoice>();
    record->sound = sound;
    if (g_CurrentVoice)
        if (std::shared_ptr<CSoundInstance> old = g_CurrentVoice->sound.lock(); IsSpeaking(old) && old != sound)
            old->Stop();
    record->key = textKey;
    record->stopOnLocationLeave = stopOnLocationLeave;
    g_CurrentVoice = record;
}

}  // namespace zk
