#include "platform/snd/Runtime.h"

#include "platform/snd/Device.h"
#include "platform/snd/ManualOutput.h"
#include "platform/snd/Mixer.h"
#include "platform/snd/SdlOutput.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <SDL.h>

#include <mutex>

namespace plat::snd {

namespace {

std::mutex defaultConfigMutex;
DeviceConfig defaultConfig;

}  // namespace

Runtime::~Runtime() { Unload(); }

bool Runtime::Load() {
    if (m_Loaded) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ZK_LOG_ERROR(1, "No usable audio driver: %s", SDL_GetError());
        return false;
    }
    m_Loaded = true;
    return true;
}

void Runtime::Unload() {
    if (!m_Loaded) return;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_Loaded = false;
}

void Runtime::SetDefaultConfig(const DeviceConfig& config) {
    std::lock_guard lock(defaultConfigMutex);
    defaultConfig = config;
}

DeviceConfig Runtime::GetDefaultConfig() {
    std::lock_guard lock(defaultConfigMutex);
    return defaultConfig;
}

Result Runtime::CreateDevice(const DeviceConfig* config, Device** device) {
    if (device == nullptr) return Result::InvalidCall;
    *device = nullptr;
    const DeviceConfig chosen = config != nullptr ? *config : GetDefaultConfig();
    if (chosen.rate == 0 || chosen.frames == 0 || chosen.frames > 0x8000) {
        ZK_LOG_WARNING(1, "Sound device refused: rate %u, %u frames", chosen.rate, chosen.frames);
        return Result::InvalidCall;
    }
    if (!m_Loaded) {
        ZK_LOG_ERROR(1, "Sound device refused: the audio layer is not loaded");
        return Result::NoDriver;
    }
    if (chosen.output == OutputKind::Manual) {
        auto mixer = std::make_shared<Mixer>(chosen.rate);
        auto output = std::make_unique<ManualOutput>(mixer);
        ManualOutput* manual = output.get();
        *device = new Device(std::move(mixer), std::move(output), manual);
        return Result::Ok;
    }
    std::unique_ptr<SdlOutput> output = SdlOutput::Open(chosen.rate, chosen.frames);
    if (output == nullptr) return Result::NoDriver;
    auto mixer = std::make_shared<Mixer>(output->GetRate());
    output->Start(mixer);
    *device = new Device(std::move(mixer), std::move(output), nullptr);
    return Result::Ok;
}

}  // namespace plat::snd
