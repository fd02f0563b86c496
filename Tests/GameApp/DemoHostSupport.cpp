#include "Tests/GameApp/DemoHostSupport.h"

#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"

#include <cstdlib>
#include <utility>

namespace HostTest {

PrivateFolders::PrivateFolders() : m_Temp("demo-host") {
    m_Temp.MakeFolder("run");
    m_Temp.MakeFolder("data");
    setenv("XDG_RUNTIME_DIR", m_Temp.Path("run").c_str(), 1);
    setenv("XDG_DATA_HOME", m_Temp.Path("data").c_str(), 1);
    setenv("HOME", m_Temp.Path("data").c_str(), 1);
}

void AfterFrames(int frames, std::function<void()> action) {
    zk::PostToMainThread([frames, action = std::move(action)]() mutable {
        if (frames <= 1)
            action();
        else
            AfterFrames(frames - 1, std::move(action));
    });
}

bool ReadPresentedFrame(PresentedFrame& frame) {
    std::shared_ptr<zk::IGfxRenderer> renderer = zk::GetRenderer();
    if (!renderer) return false;
    frame = PresentedFrame();
    return renderer->ReadTargetPixels(renderer->GetMainWindow(), frame.width, frame.height, frame.pixels) &&
           frame.width > 0 && frame.height > 0 && frame.pixels.size() >= size_t(frame.width) * size_t(frame.height);
}

}  // namespace HostTest
