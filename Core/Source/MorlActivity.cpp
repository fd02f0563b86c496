// The root's answers to the application's activity: sound, music and the
// system cursor follow the window focus, and any part of the game may mute
// the audio device under a key of its own.
#include "Audio/Source/Audio2/AudioDevice.h"
#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Morl.h"

namespace zk {
namespace {

// The cursor request that shows the system pointer while the application is
// in the background; above every request the game makes.
constexpr int kInactiveCursorPriority = 650000;

}  // namespace

void CMorl::SetApplicationActive(bool active) {
    if (std::shared_ptr<CMusicManager> music = GetMusicManager()) music->SetActive(active);
    if (std::shared_ptr<CSoundManager> sound = GetSoundManager()) sound->SetActive(active);
    if (std::shared_ptr<ICursor> cursor = GetCursor())
        cursor->SetLayerCursor(kInactiveCursorPriority, active ? std::string() : std::string("system"));
}

void CMorl::MuteAudio(int32_t key, float fadeTime) {
    if (std::shared_ptr<IAudioDevice> device = GetAudioDevice())
        device->Mute(static_cast<MuteKey>(static_cast<uint32_t>(key)), fadeTime);
}

void CMorl::UnmuteAudio(int32_t key, float fadeTime) {
    if (std::shared_ptr<IAudioDevice> device = GetAudioDevice())
        device->Unmute(static_cast<MuteKey>(static_cast<uint32_t>(key)), fadeTime);
}

}  // namespace zk
