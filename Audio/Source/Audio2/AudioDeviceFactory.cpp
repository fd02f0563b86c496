#include "Audio/Source/Audio2/Audio2Device.h"

namespace zk {
namespace {

// Main thread only, like every device operation.
std::shared_ptr<IAudioDevice> g_Device;
IMorl* g_Root = nullptr;

}  // namespace

bool CreateAudioDevice(const std::shared_ptr<IFileSystem>& fileSystem, IMorl* root, int kind) {
    if (!fileSystem || g_Device || !root) return false;
    std::shared_ptr<IAudioDevice> device;
    if (kind == kAudioDeviceNull) {
        device = std::make_shared<CNullDevice>();
    } else {
        device = std::make_shared<CAudio2Device>();
    }
    g_Root = root;
    if (!device->Initialize(fileSystem)) return false;
    g_Device = device;
    return true;
}

std::shared_ptr<IAudioDevice> GetAudioDevice() { return g_Device; }

void ReleaseAudioDevice() {
    if (!g_Device) return;
    g_Root = nullptr;
    g_Device->Finalize();
    g_Device.reset();
}

IMorl* GetAudioDeviceRoot() { return g_Root; }

}  // namespace zk
