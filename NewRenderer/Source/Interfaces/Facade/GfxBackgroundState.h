#pragma once
// While the application is in the background the device is left alone: a
// frame asked for meanwhile draws nothing and only lets go of what was
// queued for it, so nothing piles up until the return.

namespace zk {

class CGfxBackgroundState {
public:
    void Enter();
    void Leave();
    bool IsInBackground() const { return m_InBackground; }

private:
    bool m_InBackground = false;
};

}  // namespace zk
