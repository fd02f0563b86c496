// 2D effect files of any bytes: the reader loads only records the data backs
// in full, and what loads is played for a few bounded steps, so hostile
// numbers (NaN, infinite or huge counts, sizes and rates) meet the emission.

#include "Core/Source/Curves/CurveManager.h"
#include "Core/Source/Effects/EffectManager.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        zk::SetCurveManager(zk::CCurveManager::GetInstance());
        return true;
    }();
    (void)ready;
    std::shared_ptr<zk::IStreamReader> reader = zk::StreamReader::Create(
        zk::MemoryStream::Create(data, static_cast<uint32_t>(size), false, false, "fuzz.zarneleffect"), true);
    zk::CEffectInstance2D effect;
    const int status = effect.Load(reader);
    // Status 1 keeps no record, status 2 some.
    if (status == 1 && effect.GetEmitterCount() != 0) std::abort();
    if (status == 2 && effect.GetEmitterCount() == 0) std::abort();
    // Every record holds at least its fixed part: the list never outgrows
    // the data.
    if (effect.GetEmitterCount() > size / 100 + 1) std::abort();
    if (effect.GetEmitterCount() == 0 || effect.GetEmitterCount() > 4) return 0;
    for (size_t i = 0; i < effect.GetEmitterCount(); ++i)
        if (zk::SEmitter2DDesc* emitter = effect.FindEmitter(static_cast<int64_t>(i)))
            emitter->maxParticles = std::min(emitter->maxParticles, 64);
    zk::SEffectState2D state;
    effect.ResetState(state, zk::matrix4());
    state.alive = true;
    for (int step = 0; step < 4; ++step) effect.Step(state, zk::matrix4(), 0.07f);
    return 0;
}
