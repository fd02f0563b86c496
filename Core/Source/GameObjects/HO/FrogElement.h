#pragma once
// CFrogElement: a picture whose scattered pieces (frog items) the player
// collects in the frog variant of a hidden-object scene. This form keeps
// its instance number and its items; completion and the finale come with
// the frog variant's own issue.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CFrogItem;

class CFrogElement : public CWidget {
    ZK_RTTI_CLASS(CFrogElement)

public:
    CFrogElement() noexcept = default;

    int32_t GetInstanceNumber() const { return m_InstanceNumber; }
    void AddItem(const std::shared_ptr<CFrogItem>& item);
    const std::vector<std::weak_ptr<CFrogItem>>& GetItems() const { return m_Items; }

    int32_t m_InstanceNumber = 1;  // "Instance Number"

private:
    std::vector<std::weak_ptr<CFrogItem>> m_Items;
};

}  // namespace zk
