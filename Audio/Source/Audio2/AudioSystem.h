#pragma once
// The audio system's common base: decoder prototypes, the lists of sound
// buffers, the master volume with its fade, one lock and the working thread
// that services playing buffers every 4 ms.

#include "Audio/Source/Audio2/AudioInterfaces.h"
#include "Audio/Source/Audio2/AudioLock.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

#include <atomic>
#include <memory>
#include <vector>

namespace zk {

class cSoundBuffer;
struct FaultRecord;

class cAudioSystem : public IAudioSystem {
public:
    cAudioSystem() = default;
    ~cAudioSystem() override;
    cAudioSystem(const cAudioSystem&) = delete;
    cAudioSystem& operator=(const cAudioSystem&) = delete;

    std::shared_ptr<ISoundControler> DuplicateSound(const std::shared_ptr<ISoundControler>& sound) override;
    void SetFileSystem(const std::shared_ptr<IAudioFileSystem>& fileSystem) override;
    void RegisterDecoder(const std::shared_ptr<IDecoder>& decoder) override;
    void SetVolume(float volume) override;
    float GetVolume() override { return m_Volume; }
    void FadeOut(float time) override;
    void FadeIn(float time) override;
    void ReservedA() override {}
    void ReservedB() override {}

    virtual void SetSelf(const std::shared_ptr<cAudioSystem>& self);
    // type 0 message, 1 warning, 2 error, 3 critical error; others dropped.
    static void Log(int type, const char* format, ...) __attribute__((format(printf, 2, 3)));
    // One pass of the working thread; the caller holds the lock.
    virtual void Update();
    virtual bool IsInitialized() = 0;
    virtual void ApplyMasterVolume(float volume) = 0;

    std::shared_ptr<IAudioFile> OpenFile(const char* name);
    std::shared_ptr<IDecoder> FindDecoder(const std::shared_ptr<IAudioFile>& file);
    void AddActiveBuffer(const std::shared_ptr<cSoundBuffer>& buffer);

    cAudioLock& GetLock() { return m_Lock; }
    // A fault ended the working thread: sounds are no longer serviced and
    // the system answers as if it were not initialised.
    bool HasFailed() const { return m_Failed.load(); }
    float GetFadeFactor() const { return m_FadeFactor; }
    float GetFadeTarget() const { return m_FadeTarget; }
    float GetFadeRate() const { return m_FadeRate; }
    // Passes run so far (diagnostics: lets a caller wait for the next pass).
    uint64_t GetPassCount() const { return m_PassCount.load(); }
    size_t GetActiveBufferCount() const { return m_ActiveBuffers.size(); }
    size_t GetBufferCount() const { return m_AllBuffers.size(); }

    // Writes "./Out/AudioCrash%03d.txt" (the first free number) with the
    // call stack of the fault; answers the text.
    static std::string WriteCrashReport(const FaultRecord& fault);

protected:
    // Starts the working thread with a weak hold on this system.
    bool StartWorkingThread(uint32_t stackSize);
    static int32_t WorkingThread(void* argument, Thread* thread);
    // Waits for the working thread to end, unless called on it.
    void JoinWorkingThread();
    void ApplyFadeLocked();

    std::shared_ptr<IAudioFileSystem> m_FileSystem;
    std::weak_ptr<cAudioSystem> m_Self;
    std::vector<std::shared_ptr<cSoundBuffer>> m_ActiveBuffers;
    std::vector<std::shared_ptr<cSoundBuffer>> m_AllBuffers;
    std::vector<std::shared_ptr<IDecoder>> m_Decoders;
    float m_FadeFactor = 1.0f;
    float m_FadeTarget = 1.0f;
    float m_FadeRate = 1.0f;
    float m_Volume = 1.0f;
    Thread m_WorkingThread;
    std::atomic<bool> m_Stop{false};
    std::atomic<bool> m_Failed{false};
    std::atomic<uint64_t> m_PassCount{0};
    cAudioLock m_Lock;
};

// A new, uninitialised system (the sound device's), or empty.
std::shared_ptr<IAudioSystem> CreateAudioSystem();
// The initialised system, or empty (also after a fault ended its thread).
std::shared_ptr<cAudioSystem> GetAudioSystem();

namespace Internal {
// Set by a successful Initialize, cleared by Deinitialize.
void SetInitializedAudioSystem(const std::shared_ptr<cAudioSystem>& system);
bool HasInitializedAudioSystem();
// Clears the reference when it names this system (or a system being destroyed).
void ClearInitializedAudioSystem(const cAudioSystem* system);
}  // namespace Internal

}  // namespace zk
