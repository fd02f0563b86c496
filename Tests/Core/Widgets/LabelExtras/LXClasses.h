#pragma once
// Classes: CLXPlainLabel
// A label that adds nothing to the label base, to host effects, and an
// effect that records how the label treats it.

#include "Core/Source/Widgets/BaseLabel.h"
#include "Core/Source/Widgets/LabelEffect.h"

#include <memory>

namespace labelextras {

using namespace zk;

class CLXPlainLabel : public CBaseLabel {
    ZK_RTTI_CLASS(CLXPlainLabel)

public:
    // Makes the effect the label's own, as StartTypingEffect does.
    void InstallEffect(std::unique_ptr<CLabelEffect> effect) { m_Effect = std::move(effect); }
};

// Counts its End calls and its own destruction in counters the test owns;
// it never finishes by itself.
class LXRecordingEffect : public CLabelEffect {
public:
    LXRecordingEffect(int& ends, int& destroyed) : m_Ends(ends), m_Destroyed(destroyed) {}
    ~LXRecordingEffect() override { ++m_Destroyed; }
    void End(CBaseLabel&) override { ++m_Ends; }
    bool IsFinished(CBaseLabel&) override { return false; }

private:
    int& m_Ends;
    int& m_Destroyed;
};

}  // namespace labelextras
