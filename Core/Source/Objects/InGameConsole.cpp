// The default in-game console and the process-wide pointer to the current
// one, both set up by this unit's static initialisation.

#include "Core/Source/Objects/InGameConsole.h"

namespace zk {
namespace {

// Made before any frame runs; kept to the end of the process so that late
// callers (the root's shut-down) still find a console.
const std::shared_ptr<IInGameConsole> g_InGameConsoleDefault = std::make_shared<CInGameConsoleDefaultImpl>();
std::weak_ptr<IInGameConsole> g_InGameConsoleCurrent = g_InGameConsoleDefault;

}  // namespace

const std::string& CInGameConsoleDefaultImpl::GetLastText() {
    static const std::string empty;
    return empty;
}

std::shared_ptr<IInGameConsole> GetInGameConsole() {
    if (std::shared_ptr<IInGameConsole> current = g_InGameConsoleCurrent.lock()) return current;
    // An installed console whose owner let it go leaves the default behind.
    return g_InGameConsoleDefault;
}

void SetInGameConsole(const std::shared_ptr<IInGameConsole>& console) {
    g_InGameConsoleCurrent = console ? console : g_InGameConsoleDefault;
}

}  // namespace zk
