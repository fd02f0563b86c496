#pragma once
// The drawables of a 2D object, in drawing order, and what the per-frame
// walks keep of them: how many there are, whether any has a per-frame update
// and the first order number the pre-render walk gave them. Kept in the
// object's per-frame fields, those figures let a frame in which nothing
// changed read neither the list's block nor the drawables.
//
// Reading the list is free; every change goes through a member that drops
// the figures (Edit hands out the whole list for changes of any other
// kind), and the next walk takes them afresh.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zk {

class IGfxObject2D;

// What the walks keep of a drawables' list, valid while known is set.
struct SObject2DGfxWalk {
    // The first order number the pre-render walk wrote, and the renderer's
    // count of order changes right after the writes.
    uint32_t firstNumber = 0;
    uint32_t orderChanges = 0;
    // Drawables in the list that are not empty.
    uint32_t drawables = 0;
    bool known = false;
    // Numbers were written and nothing in the list changed since.
    bool numbered = false;
    // Some drawable has a per-frame update.
    bool updated = false;
};

class CObject2DGfxList {
public:
    using Entry = std::shared_ptr<IGfxObject2D>;
    using List = std::vector<Entry>;
    using const_iterator = List::const_iterator;

    // The figures live with the owner's other per-frame fields.
    explicit CObject2DGfxList(SObject2DGfxWalk& walk) : m_Walk(&walk) {}
    CObject2DGfxList(const CObject2DGfxList&) = delete;
    CObject2DGfxList& operator=(const CObject2DGfxList&) = delete;

    const List& Items() const { return m_Items; }
    const_iterator begin() const { return m_Items.begin(); }
    const_iterator end() const { return m_Items.end(); }
    size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }
    const Entry& operator[](size_t index) const { return m_Items[index]; }
    const Entry& front() const { return m_Items.front(); }
    const Entry& back() const { return m_Items.back(); }

    void push_back(const Entry& entry) {
        m_Items.push_back(entry);
        Forget();
    }
    const_iterator erase(const_iterator at) {
        Forget();
        return m_Items.erase(at);
    }
    void clear() {
        m_Items.clear();
        Forget();
    }
    CObject2DGfxList& operator=(List&& items) {
        m_Items = std::move(items);
        Forget();
        return *this;
    }
    // The list for a change of any kind (reordering, replacing): the walks
    // take their figures afresh.
    List& Edit() {
        Forget();
        return m_Items;
    }

private:
    void Forget() { *m_Walk = SObject2DGfxWalk{}; }

    SObject2DGfxWalk* m_Walk;
    List m_Items;
};

}  // namespace zk
