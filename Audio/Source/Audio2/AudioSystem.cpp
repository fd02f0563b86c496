#include "Audio/Source/Audio2/AudioSystem.h"

#include "Audio/Source/Audio2/SoundBuffer.h"
#include "Audio/Source/Audio2/SoundControler.h"
#include "ZarnelKernel/Source/Platform/FaultGuard.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace zk {
namespace {

std::mutex g_SystemMutex;
std::weak_ptr<cAudioSystem> g_System;

// The pass's period in seconds: fixed, not measured.
constexpr float kPassSeconds = 0.004f;
constexpr uint32_t kPassSleepMs = 4;

void RunPass(void* system) { static_cast<cAudioSystem*>(system)->Update(); }

}  // namespace

namespace Internal {
void SetInitializedAudioSystem(const std::shared_ptr<cAudioSystem>& system) {
    std::lock_guard<std::mutex> lock(g_SystemMutex);
    g_System = system;
}
void ClearInitializedAudioSystem(const cAudioSystem* system) {
    std::lock_guard<std::mutex> lock(g_SystemMutex);
    std::shared_ptr<cAudioSystem> current = g_System.lock();
    if (!current || current.get() == system) g_System.reset();
}
bool HasInitializedAudioSystem() {
    std::lock_guard<std::mutex> lock(g_SystemMutex);
    return !g_System.expired();
}
}  // namespace Internal

std::shared_ptr<cAudioSystem> GetAudioSystem() {
    std::shared_ptr<cAudioSystem> system;
    {
        std::lock_guard<std::mutex> lock(g_SystemMutex);
        system = g_System.lock();
    }
    if (system && system->HasFailed()) return {};
    return system;
}

cAudioSystem::~cAudioSystem() {
    m_Stop = true;
    JoinWorkingThread();
}

void cAudioSystem::JoinWorkingThread() {
    if (m_WorkingThread.HasHandle() && Thread::GetCurrentThreadId() != m_WorkingThread.GetId()) m_WorkingThread.Join();
}

void cAudioSystem::SetSelf(const std::shared_ptr<cAudioSystem>& self) {
    if (self.get() == this) m_Self = self;
}

void cAudioSystem::Log(int type, const char* format, ...) {
    if (type < 0 || type > 3) return;
    char text[2048];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    const char* function = "zk::cAudioSystem::Log";
    switch (type) {
        case 0:
            LogMessage("AudioSystem", __LINE__, function, 0, "%s", text);
            break;
        case 1:
            LogWarning("AudioSystem", __LINE__, function, 0, "%s", text);
            break;
        case 2:
            LogError("AudioSystem", __LINE__, function, 0, "%s", text);
            break;
        default:
            LogError("AudioSystem", __LINE__, function, 0, "!!! CRITICAL !!! %s", text);
            break;
    }
}

std::shared_ptr<IAudioFile> cAudioSystem::OpenFile(const char* name) {
    if (!name || !m_FileSystem) return {};
    return m_FileSystem->OpenFile(name);
}

std::shared_ptr<IDecoder> cAudioSystem::FindDecoder(const std::shared_ptr<IAudioFile>& file) {
    if (!file) return {};
    for (const auto& decoder : m_Decoders)
        if (decoder->CanDecode(file)) return decoder;
    const std::string name = file->GetName();
    Log(1, "Can't find decoder for file '%s'", name.c_str());
    return {};
}

void cAudioSystem::AddActiveBuffer(const std::shared_ptr<cSoundBuffer>& buffer) {
    if (!buffer || buffer->IsInActiveList()) return;
    m_ActiveBuffers.push_back(buffer);
    buffer->SetInActiveList(true);
}

std::shared_ptr<ISoundControler> cAudioSystem::DuplicateSound(const std::shared_ptr<ISoundControler>& sound) {
    cAudioLockGuard lock(m_Lock);
    auto controler = std::dynamic_pointer_cast<cSoundControler>(sound);
    if (!controler || !controler->GetBuffer()) return {};
    std::shared_ptr<cSoundBuffer> duplicate = controler->GetBuffer()->Duplicate();
    if (!duplicate) return {};
    m_AllBuffers.push_back(duplicate);
    return std::make_shared<cSoundControler>(duplicate);
}

void cAudioSystem::SetFileSystem(const std::shared_ptr<IAudioFileSystem>& fileSystem) {
    cAudioLockGuard lock(m_Lock);
    m_FileSystem = fileSystem;
}

void cAudioSystem::RegisterDecoder(const std::shared_ptr<IDecoder>& decoder) {
    if (!decoder) return;
    cAudioLockGuard lock(m_Lock);
    m_Decoders.push_back(decoder);
}

void cAudioSystem::SetVolume(float volume) {
    cAudioLockGuard lock(m_Lock);
    m_Volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    ApplyMasterVolume(m_FadeFactor * m_Volume);
}

void cAudioSystem::FadeOut(float time) {
    cAudioLockGuard lock(m_Lock);
    if (time <= 0.0f) {
        m_FadeFactor = 0.0f;
        m_FadeTarget = 0.0f;
        m_FadeRate = 1.0f;
        SetVolume(m_Volume);
        return;
    }
    m_FadeTarget = 0.0f;
    m_FadeRate = 1.0f / time;
}

void cAudioSystem::FadeIn(float time) {
    cAudioLockGuard lock(m_Lock);
    if (time <= 0.0f) {
        m_FadeFactor = 1.0f;
        m_FadeTarget = 1.0f;
        m_FadeRate = 1.0f;
        SetVolume(m_Volume);
        return;
    }
    m_FadeTarget = 1.0f;
    m_FadeRate = 1.0f / time;
}

void cAudioSystem::ApplyFadeLocked() {
    if (m_FadeFactor == m_FadeTarget || m_FadeRate == 0.0f) return;
    const float step = m_FadeRate * kPassSeconds;
    if (m_FadeFactor < m_FadeTarget) {
        m_FadeFactor += step;
        if (m_FadeFactor >= m_FadeTarget) m_FadeFactor = m_FadeTarget;
    } else {
        m_FadeFactor -= step;
        if (m_FadeFactor <= m_FadeTarget) m_FadeFactor = m_FadeTarget;
    }
    SetVolume(m_Volume);
}

void cAudioSystem::Update() {
    for (size_t i = 0; i < m_ActiveBuffers.size();) {
        std::shared_ptr<cSoundBuffer> buffer = m_ActiveBuffers[i];
        if (buffer->IsPlaying()) {
            buffer->Update();
            ++i;
        } else {
            buffer->Stop();
            m_ActiveBuffers.erase(m_ActiveBuffers.begin() + static_cast<std::ptrdiff_t>(i));
            buffer->SetInActiveList(false);
        }
    }
    for (size_t j = 0; j < m_AllBuffers.size();) {
        if (m_AllBuffers[j].use_count() == 1) {
            m_AllBuffers[j]->Unload();
            m_AllBuffers.erase(m_AllBuffers.begin() + static_cast<std::ptrdiff_t>(j));
        } else {
            ++j;
        }
    }
    ApplyFadeLocked();
    ++m_PassCount;
}

bool cAudioSystem::StartWorkingThread(uint32_t stackSize) {
    auto* holder = new std::shared_ptr<cAudioSystem>(m_Self.lock());
    if (!*holder || !m_WorkingThread.Start(&cAudioSystem::WorkingThread, stackSize, holder)) {
        delete holder;
        return false;
    }
    return true;
}

int32_t cAudioSystem::WorkingThread(void* argument, Thread*) {
    std::weak_ptr<cAudioSystem> weak;
    {
        auto* holder = static_cast<std::shared_ptr<cAudioSystem>*>(argument);
        weak = *holder;
        delete holder;
    }
    for (;;) {
        bool stop = false;
        {
            std::shared_ptr<cAudioSystem> system = weak.lock();
            if (!system) return 0;
            system->m_Lock.Lock();
            stop = system->m_Stop;
            if (!system->IsInitialized()) {
                system->m_Lock.Unlock();
                return 0;
            }
            FaultRecord fault;
            if (!RunFaultGuarded(&RunPass, system.get(), &fault)) {
                // The pass was abandoned inside the lock: once the report is
                // written, stop answering as a working system and let go of
                // every level of the lock, so the main thread never waits.
                const std::string text = WriteCrashReport(fault);
                system->m_Failed = true;
                system->m_Lock.UnlockAll();
                Log(3, "Audio working thread stopped by a fault:\n%s", text.c_str());
                return 0;
            }
            system->m_Lock.Unlock();
        }
        Thread::Sleep(kPassSleepMs);
        if (stop) return 0;
    }
}

}  // namespace zk
