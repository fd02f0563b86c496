#pragma once
// The facade's frame timing: the time of each of the last frames, in a ring
// the frames-per-second chart reads, and the time spent presenting since it
// was last taken.

#include <array>
#include <cstdint>

namespace zk {

class CGfxFrameTimer {
public:
    static constexpr int kSlots = 200;

    // Frames are timed from here on.
    void Start();
    // Ends a frame: the time since the last one goes into the ring (in
    // microseconds).
    void RecordFrame();
    // Adds the time since `start` (a performance counter value), in
    // milliseconds.
    void AddPresentTime(uint64_t start);
    int TakePresentTime();

    const std::array<float, kSlots>& GetFrameTimes() const { return m_FrameTimes; }
    int GetFrameIndex() const { return m_FrameIndex; }

private:
    std::array<float, kSlots> m_FrameTimes{};
    int m_FrameIndex = 0;
    int m_PresentTime = 0;
};

}  // namespace zk
