#pragma once
// The music manager: the volume songs play at. One exists per process, made
// by the engine root after the sound manager.

#include <memory>

namespace zk {

class CMusicManager {
public:
    // Empty before creation and after shut-down.
    static std::shared_ptr<CMusicManager> GetInstance();
    static std::shared_ptr<CMusicManager> CreateInstance();
    static void DestroyInstance();

    // Clamped to 0..1 like the sound manager's volumes.
    void SetVolume(float volume);
    float GetVolume() const { return m_Volume; }

private:
    float m_Volume = 1.0f;
};

}  // namespace zk
