// The play action in a hierarchy open in the editor: its loading screens
// are cleared on load and it connects no dialog; in the game both stay.

#include "Tests/Support/Game/ProjectWorld.h"
#include "Tests/Support/TempFolder.h"

#include "Core/Source/GameObjects/Actions/GameFlow/PlayGameAction.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameContentDialog.h"
#include "Core/Source/Morl.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"

#include <gtest/gtest.h>

namespace gfatest {
namespace {

// A map with a play action whose four screens name a working thread of
// the same map, and a content dialog.
void WritePlayMap(const std::string& folder) {
    projecttest::FileBuilder map;
    auto thread = map.Add<zk::CProject_CutSceneWorkingThread>("Loading");
    auto play = map.Add<zk::CPlayGameAction>("Play");
    map.Add<zk::CPlayGameContentDialog>("ContentDialog");
    for (zk::reference_ptr<zk::CProject_CutSceneWorkingThread>* screen :
         {&play->m_NewGameSE, &play->m_NewGameCE, &play->m_FromSaveSE, &play->m_FromSaveCE})
        *screen = thread;
    map.Save(folder, "play.morlmap");
}

TEST(GameFlowPlayGameEditor, TheEditorClearsTheScreensAndConnectsNothing) {
    ZarnelTest::TempFolder folder("zarnel-gfa-editor");
    WritePlayMap(folder.Root());
    for (bool editor : {true, false}) {
        SCOPED_TRACE(editor ? "editor" : "game");
        std::shared_ptr<zk::CHierarchy> map = zk::CMorl::Morl()->CreateHierarchy(editor, false);
        ASSERT_TRUE(map->Load(folder.Path("play.morlmap"), true));
        auto play = projecttest::FindAs<zk::CPlayGameAction>(map, "Play");
        auto dialog = projecttest::FindAs<zk::CPlayGameContentDialog>(map, "ContentDialog");
        ASSERT_TRUE(play && dialog);
        for (const auto* screen : {&play->m_NewGameSE, &play->m_NewGameCE, &play->m_FromSaveSE, &play->m_FromSaveCE})
            EXPECT_EQ(screen->IsEmpty(), editor);
        EXPECT_EQ(play->ConnectContentDialog(dialog), !editor);
        // A connection made shows as the handler's run.
        projecttest::LogCapture log;
        dialog->FireTrigger("OnSEClick");
        EXPECT_EQ(log.Count("Selected SE using old system."), editor ? 0u : 1u);
        map->Finalize();
    }
}

}  // namespace
}  // namespace gfatest
