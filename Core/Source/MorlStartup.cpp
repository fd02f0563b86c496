#include "Core/Source/MorlStartup.h"

#include "Core/Source/Morl.h"

namespace zk {

void CreateMorl(IMorl** root, HostDescription* description) {
    CMorl* existing = CMorl::Instance();
    CMorl* created = existing ? existing : new CMorl();
    const bool ok = created->Initialize(description);
    if (root) *root = ok ? created : nullptr;
}

void DestroyMorl() {
    CMorl* root = CMorl::Instance();
    if (!root) return;
    delete root;
}

}  // namespace zk
