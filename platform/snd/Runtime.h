#pragma once
// Entry point of the sound layer: Load makes SDL's audio subsystem ready (or
// reports that there is no usable driver), CreateDevice opens an output and
// its mixer.

#include "platform/snd/Types.h"

namespace plat::snd {

class Device;

class Runtime {
public:
    Runtime() = default;
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Starts SDL's audio subsystem; false (with a log line) when SDL has no
    // usable audio driver. Loading twice is loading once.
    bool Load();
    void Unload();
    bool IsLoaded() const { return m_Loaded; }

    // A device with the given configuration, or the process-wide default one
    // when `config` is null. NoDriver when not loaded or no output opens.
    Result CreateDevice(const DeviceConfig* config, Device** device);

    // The configuration of devices created without one (tests choose the
    // manual output for code that creates its own device).
    static void SetDefaultConfig(const DeviceConfig& config);
    static DeviceConfig GetDefaultConfig();

private:
    bool m_Loaded = false;
};

}  // namespace plat::snd
