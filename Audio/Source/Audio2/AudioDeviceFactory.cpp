#include "Audio/Source/Audio2/Audio2Device.h"

namespace zk {

std::shared_ptr<IAudioDevice> CreateAudioDevice(const std::shared_ptr<IFileSystem>& fileSystem, IMorl* root, int kind) {
    if (!fileSystem || !root) return nullptr;
    std::shared_ptr<IAudioDevice> device;
    if (kind == kAudioDeviceNull) {
        device = std::make_shared<CNullDevice>();
    } else {
        device = std::make_shared<CAudio2Device>(root);
    }
    if (!device->Initialize(fileSystem)) return nullptr;
    return device;
}

}  // namespace zk
