// The derived flickering panels of the tests: registered without fields.
#include "Tests/Core/Widgets/Faders/FDDerivedFaders.h"

#include "Include/RTTI/ClassRegistration.h"

namespace fadertest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CFDDerivedFader, zk::CFader, 0)
ZK_RTTI_IMPLEMENT_NO_FIELDS(CFDDerivedThunderFader, zk::CThunderFader, 0)

}  // namespace fadertest
