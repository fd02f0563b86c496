// The engine side of the action and object exit probe, loaded by the scene
// units' exit launcher (Tests/Core/Objects/Units/UnitExitProbe.cpp) after it
// registered its exit report. For each named class it makes two objects,
// releases one at once and keeps the other, with the class's type
// information, in storage that nothing destroys at exit. The report runs
// after every static of the engine is gone: it deletes the kept objects
// then, and prints what their classes' counts read afterwards. Run by
// ActionObjectLifeTest.cpp under the sanitizers.

#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/RttiClass.h"
#include "Core/Source/RTTI/RttiSystem.h"

#include <cstdio>
#include <memory>

namespace {

struct SActObjExitWatch {
    const char* name = nullptr;
    std::shared_ptr<zk::CRttiClass>* object = nullptr;
    // Kept past the registry, so the counts can still be read.
    zk::ClassTypeInfoPtr* type = nullptr;
};

// Plain pointers: exit destroys nothing they hold.
SActObjExitWatch* g_ActObjExitWatches = nullptr;
int g_ActObjExitWatchCount = 0;

}  // namespace

extern "C" int ZarnelUnitExitProbeRun(int count, char** names) {
    if (!zk::CRTTISystem::RegisterStaticTypes()) std::printf("some classes did not register\n");
    g_ActObjExitWatches = new SActObjExitWatch[count > 0 ? count : 1];
    for (int i = 0; i < count; ++i) {
        const zk::ClassTypeInfoPtr type = zk::CRTTISystem::FindType(names[i], false);
        if (!type) {
            std::printf("unknown %s\n", names[i]);
            return 5;
        }
        auto* kept = new std::shared_ptr<zk::CRttiClass>();
        type->CreateInstance(*kept, zk::NewGuid(), names[i]);
        std::shared_ptr<zk::CRttiClass> released;
        type->CreateInstance(released, zk::NewGuid(), names[i]);
        if (!*kept || !released) {
            std::printf("not created %s\n", names[i]);
            return 6;
        }
        released.reset();
        g_ActObjExitWatches[g_ActObjExitWatchCount++] = {names[i], kept, new zk::ClassTypeInfoPtr(type)};
        std::printf("before %s created=%d live=%d\n", names[i], type->GetCreatedCount(), type->GetLiveCount());
    }
    std::fflush(stdout);
    return 0;
}

extern "C" void ZarnelUnitExitProbeReport() {
    for (int i = 0; i < g_ActObjExitWatchCount; ++i) {
        const SActObjExitWatch& watch = g_ActObjExitWatches[i];
        const bool raw = (*watch.object)->GetClassTypeInfoRaw() != nullptr;
        watch.object->reset();
        const zk::CClassTypeInfo& type = **watch.type;
        std::printf("after %s raw=%s deleted created=%d live=%d registered=%d\n", watch.name, raw ? "set" : "null",
                    type.GetCreatedCount(), type.GetLiveCount(), type.IsRegistered() ? 1 : 0);
    }
    std::fflush(stdout);
}
