#pragma once
// Classes: CFRDerivedFrame
// A frame class derived from the engine's, for what a derived class keeps.

#include "Core/Source/Widgets/Frame.h"

namespace frametest {

class CFRDerivedFrame : public zk::CFrame {
    ZK_RTTI_CLASS(CFRDerivedFrame)
};

}  // namespace frametest
