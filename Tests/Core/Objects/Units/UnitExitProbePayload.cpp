// The engine side of the exit probe (UnitExitProbe.cpp): registers the
// classes, creates one object of each named class and keeps it, with a weak
// reference to the class's type information, in storage that nothing
// destroys at exit. The report, run after the engine's statics are gone,
// tells for each class what its object reads as its class's static pointer
// and whether the type information still exists.

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <cstdio>
#include <memory>

namespace {

struct SUnitExitWatch {
    const char* name = nullptr;
    std::shared_ptr<zk::CRttiClass>* object = nullptr;
    std::weak_ptr<zk::CClassTypeInfo>* type = nullptr;
};

// Plain pointers: exit destroys nothing of what they hold, so the report
// still reads it.
SUnitExitWatch* g_UnitExitWatches = nullptr;
int g_UnitExitWatchCount = 0;

}  // namespace

extern "C" int ZarnelUnitExitProbeRun(int count, char** names) {
    if (!zk::CRTTISystem::RegisterStaticTypes()) std::printf("some classes did not register\n");
    g_UnitExitWatches = new SUnitExitWatch[count > 0 ? count : 1];
    for (int i = 0; i < count; ++i) {
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(names[i], false);
        if (!type) {
            std::printf("unknown %s\n", names[i]);
            return 5;
        }
        auto* object = new std::shared_ptr<zk::CRttiClass>();
        type->CreateInstance(*object, zk::NewGuid(), names[i]);
        if (!*object) {
            std::printf("not created %s\n", names[i]);
            return 6;
        }
        g_UnitExitWatches[g_UnitExitWatchCount++] = {names[i], object, new std::weak_ptr<zk::CClassTypeInfo>(type)};
        std::printf("before %s raw=%s\n", names[i], (*object)->GetClassTypeInfoRaw() == type.get() ? "set" : "other");
    }
    std::fflush(stdout);
    return 0;
}

extern "C" void ZarnelUnitExitProbeReport() {
    for (int i = 0; i < g_UnitExitWatchCount; ++i) {
        const SUnitExitWatch& watch = g_UnitExitWatches[i];
        std::printf("after %s raw=%s type=%s\n", watch.name, (*watch.object)->GetClassTypeInfoRaw() ? "set" : "null",
                    watch.type->expired() ? "released" : "alive");
    }
    std::fflush(stdout);
}
