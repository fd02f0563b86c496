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
        m_dejaVu.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        m_folder.Write(kDejaVuName, m_dejaVu);
        auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", m_folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        m_files = std::make_shared<zk::CFileSystem>(config);
        ASSERT_TRUE(m_files->Initialize(false, false));
    }
    void TearDown() override {
        zk::DispatchPendingEvents();
        StopRenderer();
        m_files.reset();
    }

    void StartRenderer(int type = zk::kRendererNull, zk::IHost* host = nullptr) {
        zk::SRendererSetup setup;
        setup.host = host ? host : &m_host;
        setup.type = type;
        std::weak_ptr<zk::CFileSystem> files = m_files;
        setup.files = std::make_shared<zk::CRendererFileSource>(
            [files] { return std::shared_ptr<zk::IFileSystem>(files.lock()); });
        setup.fonts = std::make_shared<zk::CRendererFontSource>();
        m_renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::CGfxRenderer::Create(setup));
        ASSERT_TRUE(m_renderer);
    }
    void StopRenderer() {
        if (m_renderer) {
            m_renderer->DisableDebugFlags(0xFFFFFFFF);
            m_renderer->Finalize();
        }
        m_renderer.reset();
    }

    // Writes a file and rescans the folder.
    void AddFile(const std::string& name, const renderertest::Bytes& bytes) {
        m_folder.Write(name, bytes);
        ASSERT_TRUE(m_files->Initialize(false, false));
    }

    static zk::SFontDescription Face(float size, float genSize, const std::string& source = kDejaVuName) {
        zk::SFontDescription description;
        description.source = source;
        description.size = size;
        description.genSize = genSize;
        description.genSizeGiven = true;
        return description;
    }
    zk::CMorl& Root() { return m_engine.Root(); }

    ZarnelTest::TempFolder m_folder{"zarnel-font-scene"};
    renderertest::Bytes m_dejaVu;
    ZarnelTest::EngineRoot m_engine;
    std::shared_ptr<zk::CFileSystem> m_files;
    SizedHost m_host;
    std::shared_ptr<zk::CGfxRenderer> m_renderer;
};

}  // namespace fonttest
