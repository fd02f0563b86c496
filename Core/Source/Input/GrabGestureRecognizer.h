#pragma once
// The grab: a tap picks an object up, a second tap puts it down.

#include "Core/Source/Input/DragGestureRecognizers.h"
#include "Core/Source/Input/TapGestureRecognizers.h"

namespace zk {

class CGrabGestureRecognizer : public IGestureRecognizer {
public:
    CGrabGestureRecognizer();
    std::set<int> GetBlockedGestures() override { return {EGestureType::Tap}; }
    void ProcessPointerEvent(const SPointerEvent& event) override;
    void Update(unsigned nowMs) override { m_Tap.Update(nowMs); }
    void Reset() override;
    void Begin() override;
    void Fail() override;
    void Cancel() override;
    const SGrabGestureEventInfo& GetRecord() const { return m_Record; }

private:
    void Process(const SPointerEvent& event);

    SGrabGestureEventInfo m_Record;
    int m_Pointer = -1;
    // Inner recognisers without a listener, never resolved by the state.
    CTapGestureRecognizer m_Tap;
    CDragGestureRecognizer m_Drag;
};

}  // namespace zk
