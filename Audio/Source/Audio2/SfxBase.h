#pragma once
// Low-level sound objects as the audio device hands them out: sound
// effects see ISoundLow, music IMusicLow; both are faces of one object.

#include <memory>
#include <string>

namespace zk {

class ISfxBase {
public:
    virtual ~ISfxBase() = default;
    virtual bool Load(const std::string& name) = 0;
    virtual void Unload() = 0;
    virtual bool PlayFrom(float time) = 0;
    virtual bool Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Update(float elapsed) = 0;
    virtual bool IsPlaying() = 0;
    virtual bool IsPaused() = 0;
    virtual bool IsLoaded() = 0;
    virtual bool IsLooping() = 0;
    virtual float GetDuration() = 0;
    virtual float GetPosition() = 0;
    virtual float GetPitch() = 0;
    virtual float GetPan() = 0;
    virtual float GetVolume() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetPan(float pan) = 0;
    virtual void SetLooped(bool on) = 0;
};

class ISoundLow : public virtual ISfxBase {
public:
    // A second sound over the same data, at default settings; empty on failure.
    virtual std::shared_ptr<ISoundLow> Clone() = 0;
};

class IMusicLow : public virtual ISfxBase {};

}  // namespace zk
