#pragma once
// What a hierarchy registers for its frame: objects that hold a render
// target which the renderer draws every frame the hierarchy renders.

#include <memory>

namespace zk {

class IGfxRenderTarget;

class IRenderTargetHolder {
public:
    virtual ~IRenderTargetHolder() = default;
    // The held target; empty when it has none (yet).
    virtual std::shared_ptr<IGfxRenderTarget> GetHeldRenderTarget() const = 0;
};

}  // namespace zk
