#pragma once
// The low-level audio layer's interfaces: the system, one playable sound,
// a decoder kind and the files decoders read. Positions and sizes are
// unsigned 32-bit byte counts unless noted; failures are false or empty.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

// Decoded PCM, field for field the 18-byte record the sound device takes.
#pragma pack(push, 2)
struct SPcmFormat {
    uint16_t formatTag = 0;  // 1: PCM
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;  // bytes per frame
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;
};
#pragma pack(pop)
static_assert(sizeof(SPcmFormat) == 18);

constexpr uint16_t kPcmFormatTag = 1;

// One open sound file. Positions and sizes are signed 32-bit.
class IAudioFile {
public:
    virtual ~IAudioFile() = default;
    virtual bool IsOpen() = 0;
    virtual int32_t GetSize() = 0;
    virtual int32_t Tell() = 0;
    virtual std::string GetName() = 0;
    // Bytes read (fewer at the end of the file).
    virtual uint32_t Read(void* destination, uint32_t count) = 0;
    // Forward from the current position; false, without moving, past the end.
    virtual bool Skip(uint32_t count) = 0;
    // origin 0 start, 1 current position, 2 end (the offset added to the
    // end); -1 on failure.
    virtual int32_t Seek(int32_t offset, int32_t origin) = 0;
    virtual int32_t SeekTo(int32_t position) = 0;
};

class IAudioFileSystem {
public:
    virtual ~IAudioFileSystem() = default;
    virtual std::shared_ptr<IAudioFile> OpenFile(const std::string& name) = 0;
};

// A decoder kind: prototypes make opened instances.
class IDecoder {
public:
    virtual ~IDecoder() = default;
    virtual std::shared_ptr<IDecoder> CreateInstance() = 0;
    // Tests the headers; the file stands where it stood afterwards.
    virtual bool CanDecode(const std::shared_ptr<IAudioFile>& file) = 0;
    virtual bool Init(const std::shared_ptr<IAudioFile>& file) = 0;
    virtual void Close() = 0;
    // Decoded PCM bytes; delivered may be null.
    virtual bool Read(void* destination, uint32_t count, uint32_t* delivered) = 0;
    virtual bool Seek(uint32_t position) = 0;
    virtual uint32_t Tell() = 0;
    virtual uint32_t GetDataSize() = 0;
    virtual const SPcmFormat* GetFormat() = 0;
    virtual const char* GetName() = 0;
};

// One playable sound. Times are seconds of playback at the current pitch.
class ISoundControler {
public:
    virtual ~ISoundControler() = default;
    virtual bool PlayFrom(float time) = 0;
    virtual bool Play() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetPan(float pan) = 0;
    virtual void SetLoop(bool on) = 0;
    virtual bool IsPlaying() = 0;
    virtual bool IsLooping() = 0;
    virtual double GetDuration() = 0;
    virtual double GetPosition() = 0;
    virtual uint32_t GetPositionBytes() = 0;
    virtual float GetPitch() = 0;
    virtual float GetPan() = 0;
    virtual float GetVolume() = 0;
    virtual bool ReservedQuery(uint32_t first, uint32_t second) = 0;
};

class IAudioSystem {
public:
    virtual ~IAudioSystem() = default;
    // window: the host's window (an SDL_Window*).
    virtual bool Initialize(void* window) = 0;
    virtual bool Deinitialize() = 0;
    virtual std::shared_ptr<ISoundControler> CreateSound(const char* name, bool stream) = 0;
    virtual std::shared_ptr<ISoundControler> DuplicateSound(const std::shared_ptr<ISoundControler>& sound) = 0;
    virtual void SetFileSystem(const std::shared_ptr<IAudioFileSystem>& fileSystem) = 0;
    virtual void RegisterDecoder(const std::shared_ptr<IDecoder>& decoder) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() = 0;
    virtual void FadeOut(float time) = 0;
    virtual void FadeIn(float time) = 0;
    // Called when the game goes to the background and returns; no effect.
    virtual void ReservedA() = 0;
    virtual void ReservedB() = 0;
};

}  // namespace zk
