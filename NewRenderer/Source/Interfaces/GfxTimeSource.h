#pragma once
// Something whose playback a movie follows (typically the sound that goes
// with it). The engine hands one to an image drawable through
// PassToSource, as a shared pointer to this interface; the drawable passes it
// on to its movie.

namespace zk {

class IGfxTimeSource {
public:
    virtual ~IGfxTimeSource() = default;
    // Seconds of the source's own playback.
    virtual float GetTime() = 0;
    // False once the source should no longer be followed.
    virtual bool IsActive() = 0;
};

}  // namespace zk
