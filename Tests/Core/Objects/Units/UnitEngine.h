#pragma once
// The engine started as a host starts it (CreateMorl) on an empty game
// folder in a temporary folder, with the windowless host and the null
// renderer, and shut down again (DestroyMorl) when the scope ends. Profiles
// go to a data home of the process's own.

#include "Core/Source/Morl.h"
#include "Core/Source/MorlStartup.h"
#include "Core/Source/Services/HostDescription.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Platform/BaseHost.h"

#include <cstdlib>
#include <string>

namespace unitstest {

class CUnitEngine {
public:
    CUnitEngine() : m_Folder("zarnel-units") {
        // The data home is read once per process: every engine shares one.
        static ZarnelTest::TempFolder dataHome("zarnel-units-data");
        setenv("XDG_DATA_HOME", dataHome.Root().c_str(), 1);
        m_Folder.MakeFolder("Game");
        m_Folder.Write("game.morl",
                       "<?xml version=\"1.0\"?>\n<CONFIG>\n  <OPTION NAME=\"FileSystem\">\n"
                       "    <OPTION NAME=\"NoPacks\">1</OPTION>\n  </OPTION>\n</CONFIG>\n");
        m_OptionBase = m_Folder.Path("game");
        m_RootPaths = m_Folder.Path("Game");
        m_Description.host = &m_Host;
        m_Description.optionFileName = m_OptionBase.c_str();
        m_Description.deviceProfile = "windows";
        m_Description.rendererType = "Null";
        m_Description.fileSystemRootPaths = m_RootPaths.c_str();
        m_Description.language = "en";
    }
    ~CUnitEngine() { Stop(); }
    CUnitEngine(const CUnitEngine&) = delete;
    CUnitEngine& operator=(const CUnitEngine&) = delete;

    // The running root, or null when the start failed.
    zk::CMorl* Start() {
        zk::IMorl* started = nullptr;
        zk::CreateMorl(&started, &m_Description);
        m_Root = static_cast<zk::CMorl*>(started);
        return m_Root;
    }
    void Stop() {
        if (!m_Root) return;
        m_Root = nullptr;
        zk::DestroyMorl();
    }
    zk::CMorl* Root() const { return m_Root; }

private:
    ZarnelTest::TempFolder m_Folder;
    zk::BaseHost<> m_Host;
    std::string m_OptionBase;
    std::string m_RootPaths;
    zk::HostDescription m_Description;
    zk::CMorl* m_Root = nullptr;
};

}  // namespace unitstest
