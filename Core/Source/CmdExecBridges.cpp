// Classes: CSoundExec, CRendererExec
// The console classes "sound" and "renderer": each command hands one call
// to the audio device, the sound manager or the renderer front end, which
// log their own results.

#include "Core/Source/CmdExec.h"

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"

#include <algorithm>
#include <cstdio>

namespace zk {
namespace {

constexpr float kDefaultFadeTime = 2.0f;
constexpr float kLongestFadeTime = 100.0f;

std::shared_ptr<CSoundManager> SoundManager() {
    IMorl* root = GetConsoleCore();
    return root ? root->GetSoundManager() : nullptr;
}

GlErrorLevelSetter& GlErrorLevel() {
    static GlErrorLevelSetter setter = nullptr;
    return setter;
}

void SendToRenderer(const std::string& command) {
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->ExecuteCommand(command);
}

}  // namespace

ZK_RTTI_IMPLEMENT(CSoundExec, CRttiClass, kClassNotCreatable | kClassAbstract | 0x8)
ZK_RTTI_IMPLEMENT(CRendererExec, CRttiClass, kClassNotCreatable | kClassAbstract | 0x8)

void CSoundExec::mute() {
    if (std::shared_ptr<IAudioDevice> device = GetAudioDevice()) device->Mute(kConsoleMuteKey, kDefaultFadeTime);
}

void CSoundExec::mute(float fadeTime) {
    if (std::shared_ptr<IAudioDevice> device = GetAudioDevice())
        device->Mute(kConsoleMuteKey, std::clamp(fadeTime, 0.0f, kLongestFadeTime));
}

void CSoundExec::unmute() {
    if (std::shared_ptr<IAudioDevice> device = GetAudioDevice()) device->Unmute(kConsoleMuteKey, kDefaultFadeTime);
}

void CSoundExec::unmute(float fadeTime) {
    if (std::shared_ptr<IAudioDevice> device = GetAudioDevice())
        device->Unmute(kConsoleMuteKey, std::clamp(fadeTime, 0.0f, kLongestFadeTime));
}

void CSoundExec::reloadsounds() {
    if (std::shared_ptr<CSoundManager> sounds = SoundManager()) sounds->ReloadSounds();
}

void CSoundExec::logsounds() {
    if (std::shared_ptr<CSoundManager> sounds = SoundManager()) sounds->ToggleDebugLog();
}

void CSoundExec::logsounds(bool enable) {
    if (std::shared_ptr<CSoundManager> sounds = SoundManager()) sounds->SetDebugLog(enable);
}

void CSoundExec::logwork() {
    if (std::shared_ptr<CSoundManager> sounds = SoundManager()) sounds->ToggleWorkLog();
}

void CSoundExec::logwork(bool enable) {
    if (std::shared_ptr<CSoundManager> sounds = SoundManager()) sounds->SetWorkLog(enable);
}

void CSoundExec::loaddata() {
    if (std::shared_ptr<CSoundManager> sounds = SoundManager()) sounds->LoadSamplesData();
}

void CSoundExec::unloaddata() {
    if (std::shared_ptr<CSoundManager> sounds = SoundManager()) sounds->UnloadSamplesData();
}

void CSoundExec::setfilter(std::string filter) {
    if (std::shared_ptr<CSoundManager> sounds = SoundManager()) sounds->SetSoundFilter(filter);
}

void CRendererExec::Switch(std::string rendererName) { SendToRenderer("switch " + rendererName); }

void CRendererExec::reset() {
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->RequestAutoReset();
}

void CRendererExec::setgldebuglevel(uint32_t level) {
    if (GetRenderer() && GlErrorLevel()) GlErrorLevel()(static_cast<int>(level));
}

void SetGlErrorLevelSetter(GlErrorLevelSetter setter) { GlErrorLevel() = setter; }

void CRendererExec::vsync() { SendToRenderer("vsync "); }

void CRendererExec::logtextures() { SendToRenderer("logtextures "); }

void CRendererExec::gammacorrection(float gamma) {
    char text[64];
    std::snprintf(text, sizeof(text), "gamma %g", static_cast<double>(gamma));
    SendToRenderer(text);
}

void CRendererExec::forcevbcommitmode(bool enable) {
    SendToRenderer(enable ? "force_vb_commit_1" : "force_vb_commit_0");
}

void CRendererExec::forceibcommitmode(bool enable) {
    SendToRenderer(enable ? "force_ib_commit_1" : "force_ib_commit_0");
}

}  // namespace zk
