#pragma once
// The handle through which the engine plays one loaded sound: each call is
// one or more buffer operations under the audio system's lock. Without an
// initialised system every call does nothing and answers false or zero.

#include "Audio/Source/Audio2/AudioInterfaces.h"

#include <memory>

namespace zk {

class cSoundBuffer;

class cSoundControler : public ISoundControler {
public:
    explicit cSoundControler(std::shared_ptr<cSoundBuffer> buffer) : m_Buffer(std::move(buffer)) {}

    bool PlayFrom(float time) override;
    bool Play() override;
    void Stop() override;
    void SetVolume(float volume) override;
    void SetPitch(float pitch) override;
    void SetPan(float pan) override;
    void SetLoop(bool on) override;
    bool IsPlaying() override;
    bool IsLooping() override;
    double GetDuration() override;
    double GetPosition() override;
    uint32_t GetPositionBytes() override;
    float GetPitch() override;
    float GetPan() override;
    float GetVolume() override;
    bool ReservedQuery(uint32_t first, uint32_t second) override;

    const std::shared_ptr<cSoundBuffer>& GetBuffer() const { return m_Buffer; }

private:
    std::shared_ptr<cSoundBuffer> m_Buffer;
};

}  // namespace zk
