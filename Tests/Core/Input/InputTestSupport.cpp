#include "Tests/Core/Input/InputTestSupport.h"

namespace inputtest {

ScopedInput::ScopedInput() : manager(std::make_shared<RecordingManager>()), source(std::make_shared<ScriptedSource>()) {
    input = zk::CNewInput::Create(manager);
    zk::SetInput(input);
}

ScopedInput::~ScopedInput() {
    zk::SetInput(nullptr);
    input.reset();
}

}  // namespace inputtest
