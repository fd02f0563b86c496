#pragma once
// Classes: CFDDerivedFader, CFDDerivedThunderFader
// Classes derived from the two flickering panels, for what only the exact
// classes do (their creation defaults).

#include "Core/Source/Widgets/Fader.h"
#include "Core/Source/Widgets/ThunderFader.h"

namespace fadertest {

class CFDDerivedFader : public zk::CFader {
    ZK_RTTI_CLASS(CFDDerivedFader)
};

class CFDDerivedThunderFader : public zk::CThunderFader {
    ZK_RTTI_CLASS(CFDDerivedThunderFader)
};

}  // namespace fadertest
