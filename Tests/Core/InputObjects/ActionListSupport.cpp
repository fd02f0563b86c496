#include "Tests/Core/InputObjects/ActionListSupport.h"

namespace gamepadtest {

using namespace zk;

CListContainer* AddActionList(CHierarchy& h, const std::string& name) {
    auto* list = AddAs<CListContainer>(h, "CListContainer", name);
    auto* row = AddAs<CWidget>(h, "CWidget", "Row", list);
    row->SetWidth(200.0f);
    row->SetHeight(20.0f);
    Add(h, "CPanel", "Icon", row);
    for (const char* cell : {"RowCaption", "RowHighlight", "RowProgress"}) Add(h, "CGamepadProbeWidget", cell, row);
    list->SetTemplate(row->GetSelf());
    for (const char* mapping : {"icon=Icon->Texture Name", "text=RowCaption->Select Text",
                                "highlight=RowHighlight->Select Text", "progress=RowProgress->Select Text"})
        list->AddMapping(mapping);
    return list;
}

std::vector<std::string> ListRows(CListContainer& list, bool withProgress) {
    std::vector<std::string> rows;
    for (int32_t i = 0; i < list.GetItemCount(); ++i) {
        std::string row =
            list.GetItemValue(i, "text") + "|" + list.GetItemValue(i, "icon") + "|" + list.GetItemValue(i, "highlight");
        if (withProgress) row += "|" + list.GetItemValue(i, "progress");
        rows.push_back(row);
    }
    return rows;
}

}  // namespace gamepadtest
