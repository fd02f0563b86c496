#pragma once
// CCutsceneInvokerLooped: a cut-scene invoker whose looping steps play until
// the player clicks; the click ends the loop (and, with "Step Forward On
// Click", moves on), and a skip ends every loop before stepping through.

#include "Core/Source/GameObjects/Cutscenes/CutsceneInvoker.h"

namespace zk {

class CCutsceneInvokerLooped : public CCutsceneInvoker {
    ZK_RTTI_CLASS(CCutsceneInvokerLooped)

public:
    CCutsceneInvokerLooped() noexcept = default;

    void MouseClick(int32_t kind, const vec2& position) override;
    void SkipCutscene() override;
};

}  // namespace zk
