// The build whose handler class lacks "Farewell": loads a scene the test
// program saved while the method existed, prints the touch object's
// connections, what one touch calls and the log lines of the load, and saves
// the scene again.
//   KitTrigVariantProgram <map|twin> <scene file> <file to save it again to>

#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/RTTI/TriggerFire.h"
#include "Tests/Core/RTTI/Triggers/KitTrigScene.h"
#include "Tests/Support/Core/EngineRoot.h"
#include "Tests/Support/LogCapture.h"

#include <cstdio>
#include <string>

namespace {

using namespace kittrig;

int Run(bool binary, const std::string& file, const std::string& savedAgain) {
    zk::TestSupport::LogCapture log;
    SceneHolder scene;
    const bool loaded = LoadScene(*scene, file, binary);
    for (const zk::TestSupport::CapturedLogEntry& line : log.Entries())
        std::printf("log %c %s\n", line.kind, line.message.c_str());
    if (!loaded || !scene.Touch()) {
        std::printf("load failed\n");
        return 1;
    }
    std::printf("%s", ToText(Connections(*scene.Touch())).c_str());

    SGestureEventInfo gesture;
    gesture.Position = {3, 4};
    const int32_t status =
        FireTriggerWith<void (*)(SGestureEventInfo*)>(*scene.Touch(), "OnSimpleTouchStart", &gesture);
    std::printf("fire %d:", status);
    for (const std::string& call : Journal()) std::printf(" %s", call.c_str());
    std::printf("\n");

    if (!SaveScene(*scene, savedAgain, binary)) {
        std::printf("save failed\n");
        return 1;
    }
    std::printf("saved\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <map|twin> <scene file> <file to save it again to>\n", argv[0]);
        return 2;
    }
    ZarnelTest::EngineRoot root;
    // One class of the library is refused on purpose, so the answer is false.
    root.RegisterClasses();
    return Run(std::string(argv[1]) == "twin", argv[2], argv[3]);
}
