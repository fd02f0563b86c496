#pragma once
// CCollectibleItemPanel: the achievement item panel for one collectible. The
// "Collectible" it names is also its "Achievement". The first entry into a
// location holding such a panel after the collectible was collected runs
// "OnFirstShow"; the collectible remembers it, so of several panels showing
// one collectible only the first one entered greets it.

#include "Core/Source/GameObjects/Achievements/AchievementItemPanel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CCollectible;

class CCollectibleItemPanel : public CAchievementItemPanel {
    ZK_RTTI_CLASS(CCollectibleItemPanel)

public:
    CCollectibleItemPanel() noexcept = default;
    ~CCollectibleItemPanel() override;

    void EnterLocation() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    // An edited "Collectible" becomes the "Achievement" too.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    const reference_ptr<CCollectible>& GetCollectible() const { return m_Collectible; }

protected:
    // Locks the inherited fields the collectible decides in the editor.
    virtual void SetupPanelProperties();

    reference_ptr<CCollectible> m_Collectible;  // "Collectible"
};

}  // namespace zk
