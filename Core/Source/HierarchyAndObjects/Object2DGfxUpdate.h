#pragma once
// A 2D object calls its drawables' updates through its list without holding
// each drawable: a drawable removed from the list while the list's updates
// run on this thread is kept alive by the innermost update scope of its
// owner until that scope ends.

#include <memory>
#include <vector>

namespace zk {

class IGfxObject2D;

class CGfxUpdateScope {
public:
    explicit CGfxUpdateScope(const void* owner) : m_Owner(owner), m_Outer(Innermost()) { Innermost() = this; }
    // The kept drawables go after the loop that might still have been
    // inside one of them.
    ~CGfxUpdateScope() { Innermost() = m_Outer; }
    CGfxUpdateScope(const CGfxUpdateScope&) = delete;
    CGfxUpdateScope& operator=(const CGfxUpdateScope&) = delete;

    // Keeps gfx until the update of owner's drawables on this thread ends;
    // nothing when no such update runs.
    static void KeepRemoved(const void* owner, const std::shared_ptr<IGfxObject2D>& gfx) {
        if (!gfx) return;
        for (CGfxUpdateScope* scope = Innermost(); scope; scope = scope->m_Outer) {
            if (scope->m_Owner != owner) continue;
            scope->m_Kept.push_back(gfx);
            return;
        }
    }

private:
    static CGfxUpdateScope*& Innermost() {
        static thread_local CGfxUpdateScope* innermost = nullptr;
        return innermost;
    }

    const void* m_Owner;
    CGfxUpdateScope* m_Outer;
    std::vector<std::shared_ptr<IGfxObject2D>> m_Kept;
};

}  // namespace zk
