#pragma once
// CSaveIndicator: the widget shown while a game is being saved. The project
// tells it when a save begins (its "WillStart" actions run) and ends.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CSaveIndicator : public CWidget {
    ZK_RTTI_CLASS(CSaveIndicator)
public:
    CSaveIndicator() = default;
    virtual void BeginSave();
    virtual void EndSave();
    bool IsSaving() const { return m_Saving; }
    int GetSaveCount() const { return m_SaveCount; }

private:
    bool m_Saving = false;
    int m_SaveCount = 0;
};

}  // namespace zk
