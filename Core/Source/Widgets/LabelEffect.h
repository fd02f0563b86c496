#pragma once
// CLabelEffect: an effect a label hosts (one at a time), such as the typing
// effect. The label updates it every frame, asks whether it finished, and
// then ends and deletes it; fast-forwarding and uninitialising end it too.

namespace zk {

class CBaseLabel;

class CLabelEffect {
public:
    virtual ~CLabelEffect() = default;
    // Brings the label to the effect's final state.
    virtual void End(CBaseLabel& label) = 0;
    virtual bool IsFinished(CBaseLabel& label) = 0;
    virtual void Update(CBaseLabel&, float) {}
    virtual void Start(CBaseLabel&) {}
};

}  // namespace zk
