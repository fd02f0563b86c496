#pragma once
// The engine services every test game runs beside its file system: the JSON
// store, the sound and music managers, the cursor, the renderer, the input
// object and the profile manager. One start and one stop for all of them, so
// each game tears down in the same order.

#include <memory>
#include <string>

namespace zk {
class CNewInput;
class IHost;
class IMorl;
}  // namespace zk

namespace projecttest {

struct GameServicesSetup {
    std::string gameJson;  // the path of "game.json"
    zk::IHost* host = nullptr;
    // The root the renderer takes its fonts and atlases from; none for the
    // null renderer.
    zk::IMorl* root = nullptr;
    // The game's own folder: the profiles' data folder takes its name, so
    // profiles never carry over from another game.
    std::string folder;
};

// Starts the services and makes the input object; false (with a test
// failure) when the renderer cannot be made. Stop them even then.
bool StartGameServices(const GameServicesSetup& setup, std::shared_ptr<zk::CNewInput>& input);
// Stops what StartGameServices started and drops the input object.
void StopGameServices(std::shared_ptr<zk::CNewInput>& input);

}  // namespace projecttest
