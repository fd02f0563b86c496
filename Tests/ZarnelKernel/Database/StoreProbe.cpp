// A program of its own for the restart test, built once against each kernel
// copy: prints what its default store holds, then counts this launch and
// keeps an identifier made by the first launch.
#include "Tests/ZarnelKernel/Support/TestHost.h"

#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <unistd.h>

#include <cstdio>
#include <string>

int main() {
    ZarnelTest::TestHost host;
    ZarnelTest::ScopedHost scopedHost(&host);
    auto store = ::ZK_NS::SqliteStore::GetDefaultStore();
    if (!store) return 2;

    const int launches = store->GetInt(nullptr, "Launches", 0);
    const bool flag = store->GetBool("Probe", "flag", false);
    std::string id = store->GetString("Kernel", "UniqueApplicationId", "");
    std::printf("path=%s.zarnel_db\n", ::ZK_NS::GetDataFolder().c_str());
    std::printf("launches=%d\nflag=%s\nid=%s\n", launches, flag ? "true" : "false", id.c_str());
#if !ZK_PRIVATE_COPY
    std::printf("ratio=%g\n", static_cast<double>(store->GetFloat("Probe", "ratio", -1.0f)));
    store->SetFloat("Probe", "ratio", 0.75f);
#endif

    store->SetInt(nullptr, "Launches", launches + 1);
    store->SetBool("Probe", "flag", true);
    if (id.empty()) {
        id = "id-" + std::to_string(getpid());
        store->SetString("Kernel", "UniqueApplicationId", id.c_str());
        std::printf("made-id=%s\n", id.c_str());
    }
    return 0;
}
