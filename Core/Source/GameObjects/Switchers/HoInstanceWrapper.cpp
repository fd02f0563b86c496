// The registry of the wings' HO game sources: one list for the process,
// filled by the wings' static registrations before the game starts and read
// by every HO switcher when it collects its games.

#include "Core/Source/GameObjects/Switchers/HoInstanceWrapper.h"

#include <algorithm>
#include <mutex>

namespace zk {

namespace {

struct SHoSourceRegistry {
    std::mutex lock;
    std::vector<std::shared_ptr<IHoInstanceWrapperSource>> sources;
};

// Made on first use: the wings register from their static initialisers, in
// whatever order the libraries load.
SHoSourceRegistry& HoSourceRegistry() {
    static SHoSourceRegistry registry;
    return registry;
}

}  // namespace

void CHoInstanceWrapperSources::Register(const std::shared_ptr<IHoInstanceWrapperSource>& source) {
    if (!source) return;
    SHoSourceRegistry& registry = HoSourceRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    if (std::find(registry.sources.begin(), registry.sources.end(), source) == registry.sources.end())
        registry.sources.push_back(source);
}

void CHoInstanceWrapperSources::Unregister(const IHoInstanceWrapperSource* source) {
    SHoSourceRegistry& registry = HoSourceRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    std::erase_if(registry.sources, [source](const std::shared_ptr<IHoInstanceWrapperSource>& registered) {
        return registered.get() == source;
    });
}

std::vector<std::shared_ptr<IHoInstanceWrapperSource>> CHoInstanceWrapperSources::GetAll() {
    SHoSourceRegistry& registry = HoSourceRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    return registry.sources;
}

}  // namespace zk
