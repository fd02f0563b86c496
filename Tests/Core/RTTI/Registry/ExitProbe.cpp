// A program whose object outlives its class's registration holder: the
// statics of this unit are destroyed in reverse order, so the object is
// deleted after the holder unregistered the class and cleared its cached
// type info, and before the type info itself goes (kept by g_KeptType). The
// deletion must count nothing: the live count printed at the very end is
// the one the creation left. Run by FactoryTest.cpp under the sanitizers.

#include "Core/Source/RTTI/RttiSystem.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cstdio>
#include <memory>
#include <string>

namespace kitreg {

using namespace zk;

// Prints the class's counts when it goes, after everything else here.
struct SKeptType {
    ClassTypeInfoPtr type;
    ~SKeptType() {
        if (!type) return;
        std::printf("registered=%d created=%d live=%d\n", type->IsRegistered() ? 1 : 0, type->GetCreatedCount(),
                    type->GetLiveCount());
        std::fflush(stdout);
    }
};
SKeptType g_KeptType;
// Destroyed after the holder below, before g_KeptType.
std::shared_ptr<CRttiClass> g_Survivor;

class CKitRegExitProbe : public CRttiClass {
    ZK_RTTI_CLASS(CKitRegExitProbe)
public:
    std::string m_Text = "outlives its holder";
};

ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRegExitProbe, CRttiClass, 0)

}  // namespace kitreg

int main() {
    using namespace kitreg;
    if (!CRTTISystem::RegisterStaticTypes()) std::printf("some classes did not register\n");
    g_KeptType.type = CKitRegExitProbe::GetStaticTypeInfo();
    CKitRegExitProbe::GetStaticTypeInfo()->CreateInstance(g_Survivor, NewGuid(), "survivor");
    std::shared_ptr<CRttiClass> released;
    CKitRegExitProbe::GetStaticTypeInfo()->CreateInstance(released, NewGuid(), "released");
    released.reset();
    return g_Survivor ? 0 : 3;
}
