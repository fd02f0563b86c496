#pragma once
// A game folder with DejaVu Sans, a real engine root holding the font
// definitions, and a running facade (null back end unless a test asks for
// another) that makes fonts through the root's definitions.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RendererFactory.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/NewRenderer/Fonts/FontFiles.h"
#include "Tests/Support/Core/EngineRoot.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace fonttest {

class SizedHost : public zk::IHost {
public:
    int GetClientWidth() override { return 800; }
    int GetClientHeight() override { return 600; }
};

class FontScene : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(kSystemDejaVuSans, std::ios::binary);
        ASSERT_TRUE(in);
        m_DejaVu.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        m_Folder.Write(kDejaVuName, m_DejaVu);
        auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", m_Folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        m_Files = std::make_shared<zk::CFileSystem>(config);
        ASSERT_TRUE(m_Files->Initialize(false, false));
    }
    void TearDown() override {
        zk::DispatchPendingEvents();
        StopRenderer();
        m_Files.reset();
    }

    void StartRenderer(int type = zk::kRendererNull, zk::IHost* host = nullptr) {
        zk::SRendererSetup setup;
        setup.host = host ? host : &m_Host;
        setup.type = type;
        std::weak_ptr<zk::CFileSystem> files = m_Files;
        setup.files = std::make_shared<zk::CRendererFileSource>(
            [files] { return std::shared_ptr<zk::IFileSystem>(files.lock()); });
        setup.fonts = std::make_shared<zk::CRendererFontSource>(Root().Link());
        m_Renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::CGfxRenderer::Create(setup));
        ASSERT_TRUE(m_Renderer);
    }
    void StopRenderer() {
        if (m_Renderer) {
            m_Renderer->DisableDebugFlags(0xFFFFFFFF);
            m_Renderer->Finalize();
        }
        m_Renderer.reset();
    }

    // Writes a file and rescans the folder.
    void AddFile(const std::string& name, const renderertest::Bytes& bytes) {
        m_Folder.Write(name, bytes);
        ASSERT_TRUE(m_Files->Initialize(false, false));
    }

    static zk::SFontDescription Face(float size, float genSize, const std::string& source = kDejaVuName) {
        zk::SFontDescription description;
        description.source = source;
        description.size = size;
        description.genSize = genSize;
        description.genSizeGiven = true;
        return description;
    }
    zk::CMorl& Root() { return m_Engine.Root(); }

    ZarnelTest::TempFolder m_Folder{"zarnel-font-scene"};
    renderertest::Bytes m_DejaVu;
    ZarnelTest::EngineRoot m_Engine;
    std::shared_ptr<zk::CFileSystem> m_Files;
    SizedHost m_Host;
    std::shared_ptr<zk::CGfxRenderer> m_Renderer;
};

}  // namespace fonttest
