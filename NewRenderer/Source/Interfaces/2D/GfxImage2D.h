#pragma once
// The image drawable's interface: one textured rectangle showing an image
// resource or an animated source.

#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"

#include <memory>
#include <string>

namespace zk {

class IGfxImage;

class IGfxImage2D : public virtual IGfxObject2D {
public:
    virtual const std::string& GetTextureName() const = 0;
    virtual bool SetTextureName(const std::string& name) = 0;
    virtual bool SetUVCorners(const vec2& topLeft, const vec2& topRight, const vec2& bottomLeft,
                              const vec2& bottomRight) = 0;
    virtual bool SetUVRect(float left, float top, float right, float bottom) = 0;
    virtual bool IsTiled() const = 0;
    virtual bool SetTiled(bool tiled) = 0;
    virtual float GetImageWidth() = 0;
    virtual float GetImageHeight() = 0;
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
    virtual bool SetSize(float width, float height) = 0;
    virtual bool HasContent() = 0;
    virtual std::shared_ptr<IGfxImage> GetImage() = 0;
    virtual bool PlayAnimation(bool looped) = 0;
    virtual bool StopAnimation() = 0;
    virtual bool PauseAnimation() = 0;
    virtual bool ResumeAnimation() = 0;
    virtual bool IsAnimationPlaying() const = 0;
    virtual bool IsAnimationPaused() const = 0;
    virtual bool IsAnimationLooped() const = 0;
    virtual bool SetAnimationLooped(bool looped) = 0;
    virtual int GetAnimationFrameCount() const = 0;
    virtual int GetAnimationFrame() const = 0;
    virtual bool SetAnimationFrame(int frame) = 0;
    virtual bool HasAnimationLooped() const = 0;
    virtual bool HasAnimationFinished() const = 0;
    virtual float AnimationFrameToTime(int frame) const = 0;
    virtual int AnimationTimeToFrame(float seconds) const = 0;
    virtual void SetAnimationDuration(float seconds) = 0;
};

}  // namespace zk
