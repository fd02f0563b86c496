// The game's entry point: the host application starts, runs its loop and is
// torn down when the loop has ended. -1 when it could not start.
#include "GameApp/Source/Application.h"
#include "GameApp/Source/RendererHooks.h"

int main(int argc, char** argv) {
    GameApp::InstallRendererHooks();
    int exitCode = -1;
    {
        std::shared_ptr<Application> application = Application::Create(argc, argv);
        if (application) exitCode = application->Run();
    }
    return exitCode;
}
