#pragma once
// The audio device as the engine creates it: the engine root of the test
// environment, a host whose window is a real (offscreen) SDL window, and the
// engine's file system over a temporary game folder.

#include "Audio/Source/Audio2/Audio2Device.h"
#include "Audio/Source/Audio2/SfxBase.h"
#include "Tests/Audio/AudioTestSupport.h"
#include "Tests/Core/FileSystem/FileSystemTestSupport.h"

#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Platform/Host.h"

namespace audiotest {

// The engine's file system with one game folder as its root.
inline std::shared_ptr<zk::CFileSystem> MakeGameFileSystem(const std::string& root) {
    auto fileSystem = std::make_shared<zk::CFileSystem>(fstest::MakeConfig({{"FileSystem.RootPaths", root}}));
    EXPECT_TRUE(fileSystem->Initialize(false, false));
    return fileSystem;
}

class WindowHost : public zk::IHost {
public:
    explicit WindowHost(void* window) : m_Window(window) {}
    void* GetWindowHandle() override { return m_Window; }

private:
    void* m_Window;
};

class DeviceRig {
public:
    explicit DeviceRig(int kind = 0) : m_Host(m_Window.Get()) {
        m_PreviousHost = zk::GetHost();
        zk::SetHost(&m_Host);
        m_Folder.MakeFolder("Sounds");
        m_FileSystem = MakeGameFileSystem(m_Folder.Path("Sounds"));
        // Kept in the root's services as the engine's start-up keeps it.
        m_Device = zk::CreateAudioDevice(m_FileSystem, zk::GetEngineRoot(), kind);
        if (m_Device) zk::SetAudioDevice(m_Device);
    }
    ~DeviceRig() {
        if (m_Device) {
            m_Device->Finalize();
            zk::SetAudioDevice(nullptr);
        }
        zk::SetHost(m_PreviousHost);
    }
    bool Created() const { return m_Device != nullptr; }
    std::shared_ptr<zk::IAudioDevice> Device() const { return m_Device; }
    std::shared_ptr<zk::CFileSystem> FileSystem() const { return m_FileSystem; }
    // A loose file of the game folder, found by the file system after a rescan.
    void AddSound(const std::string& name, const Bytes& bytes) {
        m_Folder.Write("Sounds/" + name, bytes);
        m_FileSystem->Rescan(nullptr);
    }
    const ZarnelTest::TempFolder& Folder() const { return m_Folder; }
    zk::cDSAudioSystem* System() const {
        auto device = std::dynamic_pointer_cast<zk::CAudio2Device>(m_Device);
        return device ? dynamic_cast<zk::cDSAudioSystem*>(device->GetAudioSystem().get()) : nullptr;
    }
    Mix Pump(uint32_t frames) {
        Mix out;
        for (uint32_t done = 0; done < frames; done += 4096) {
            Mix part = System()->GetDevice()->GetManualOutput()->Pump(std::min(4096u, frames - done));
            out.insert(out.end(), part.begin(), part.end());
            const uint64_t target = System()->GetPassCount() + 2;
            while (System()->GetPassCount() < target) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return out;
    }

private:
    ManualOutputDefault m_Default;
    SdlWindow m_Window;
    WindowHost m_Host;
    zk::IHost* m_PreviousHost = nullptr;
    ZarnelTest::TempFolder m_Folder{"zarnel-audio-device"};
    std::shared_ptr<zk::CFileSystem> m_FileSystem;
    std::shared_ptr<zk::IAudioDevice> m_Device;
};

}  // namespace audiotest
