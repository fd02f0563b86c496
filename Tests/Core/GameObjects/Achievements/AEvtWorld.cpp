// The services and the recording pack under the achievements project.

#include "Tests/Core/GameObjects/Achievements/AEvtWorld.h"

namespace aevt {

void AEvtWorldBase::Start() {
    world.Start();
    installed = std::make_unique<projecttest::PackInstalled>(pack);
}

AEvtWorldBase::~AEvtWorldBase() { installed.reset(); }

}  // namespace aevt
