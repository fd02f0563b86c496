#pragma once
// Classes: CSWRecordAction, CSWResourceProbe
// Reflected helpers of the small-widget tests: an action that notes its
// firing in one journal, and a widget that counts the resource calls it
// hears. Both live in hierarchy files, so what happens after a load is
// heard.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <string>
#include <vector>

namespace smallwidgettest {

using namespace zk;

// Every firing, in order: "action OnLightUp_Drag"...
std::vector<std::string>& Journal();

class CSWRecordAction : public CActionLogic {
    ZK_RTTI_CLASS(CSWRecordAction)

protected:
    bool DoFireAction() override;
};

class CSWResourceProbe : public CWidget {
    ZK_RTTI_CLASS(CSWResourceProbe)

public:
    void LoadResources() override;
    void OnLoadResources() override;

    int m_Loads = 0;
    int m_LoadNotices = 0;
};

// Adds a recording action "<event>_<object>" under the object.
bool AddRecordAction(const std::shared_ptr<CHierarchyObject>& object, const std::string& event);

}  // namespace smallwidgettest
