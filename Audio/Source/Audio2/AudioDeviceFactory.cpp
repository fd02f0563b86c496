#include "Audio/Source/Audio2/Audio2Device.h"
#include "Core/Source/Services/Services.h"

namespace zk {
namespace {

// Main thread only, like every device operation. The device itself lives in
// the engine's service table, where the root's accessor finds it.
IMorl* g_Root = nullptr;

}  // namespace

bool CreateAudioDevice(const std::shared_ptr<IFileSystem>& fileSystem, IMorl* root, int kind) {
    if (!fileSystem || GetAudioDevice() || !root) return false;
    std::shared_ptr<IAudioDevice> device;
    if (kind == kAudioDeviceNull) {
        device = std::make_shared<CNullDevice>();
    } else {
        device = std::make_shared<CAudio2Device>();
    }
    g_Root = root;
    if (!device->Initialize(fileSystem)) return false;
    SetAudioDevice(device);
    return true;
}

void ReleaseAudioDevice() {
    std::shared_ptr<IAudioDevice> device = GetAudioDevice();
    if (!device) return;
    g_Root = nullptr;
    device->Finalize();
    SetAudioDevice(nullptr);
}

IMorl* GetAudioDeviceRoot() { return g_Root; }

}  // namespace zk
