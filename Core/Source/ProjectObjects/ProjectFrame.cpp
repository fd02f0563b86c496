// One frame of the game: the in-game console, input, the project hierarchy,
// the in-game menu state, sound and music, the switch check, the scene and
// the cursor, and the deferred removals, always in this order; then the
// render.

#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyBinder.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/InputPositionsTransformer.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectDeferredRemovals.h"
#include "Core/Source/ProjectObjects/ProjectFrameTiming.h"
#include "Core/Source/ProjectObjects/ProjectInGameMenu.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"
#include "Core/Source/ProjectObjects/ProjectSwitchRequests.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRendererInterface.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <atomic>
#include <string>

namespace zk {

namespace {

// The cursor layer the project shows the pointer-outside cursor on.
constexpr int kPointerAreaCursorLayer = 18;

// Trigger names, made once: the frame allocates nothing once warm.
const std::string& UpdateWorkingThreadTrigger() {
    static const std::string name = "UpdateWorkingThread";
    return name;
}
const std::string& SwitchMapTrigger() {
    static const std::string name = "SwitchMap";
    return name;
}

std::atomic<bool>& InputResetRequested() {
    static std::atomic<bool> requested{false};
    return requested;
}

}  // namespace

void CProject::RequestInputReset() { InputResetRequested().store(true); }

void CProject::UpdateProject(double elapsedSeconds) {
    // The console runs on real time, whatever the game speed.
    if (std::shared_ptr<IInGameConsole> console = GetInGameConsole())
        console->Update(static_cast<float>(elapsedSeconds));
    m_FrameTiming->FeedPerformanceChart();
    const uint64_t start = CProjectFrameTiming::Now();
    const double step = elapsedSeconds * gameSpeed;
    const float fstep = static_cast<float>(step);
    std::shared_ptr<IInput> input = GetInput();
    {
        Profiler::ScopedSample sample("CProject::UpdateProject");
        if (!IsFastForwarding() && InputResetRequested().exchange(false) && input) input->ResetState(true);
        if (currentHierarchy && input) {
            Profiler::ScopedSample inputSample("Update Input");
            input->ProcessQueuedEvents(structureHierarchy);
            input->UpdateGamepadVibrations(fstep);
        }
        UpdatePointerAreaCursor();
        ExecuteCheats();
        if (m_FrameTiming->AdvanceSnapshotCountdown(fstep)) QueryRenderToBitmap();
        std::shared_ptr<CHierarchy> own = GetOwnerHierarchy();
        if (own) {
            Profiler::ScopedSample projectSample("Update Project Hierarchy");
            own->Update(fstep);
        }
        {
            Profiler::ScopedSample menuSample("Update InGameMenu");
            m_InGameMenu->Step(fstep);
        }
        FireTrigger(UpdateWorkingThreadTrigger());
        if (!own || !own->IsEditorMode()) {
            {
                Profiler::ScopedSample soundSample("Update SoundManager");
                if (std::shared_ptr<CSoundManager> sound = CSoundManager::GetInstance())
                    sound->Update(IsInGameMenuActive() ? 0.0f : fstep);
            }
            if (std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance()) music->Update(fstep);
        }
        // No switch is picked while the contents still load; once they are
        // done their results are taken over here.
        FinishContentLoading(false);
        m_SwitchRequests->Pick();
    }
    FireTrigger(SwitchMapTrigger());
    ClearTriggerConnections(SwitchMapTrigger());
    if (std::shared_ptr<CTrigger> trigger = FindTrigger(SwitchMapTrigger()))
        if (trigger->GetConnectionCount() > 0)
            LogWarning(__FILE__, __LINE__, "zk::CProject::UpdateProject", 0, "Something is connected to SwitchMap");
    UpdateScene(fstep);
    CProjectParticipants::ForEach([&](CProjectParticipant& participant) { participant.OnFrame(*this, fstep); });
    if (IsFastForwarding()) {
        Profiler::ScopedSample ffSample("FF");
        if (DoFastForwardStep())
            if (std::shared_ptr<CHierarchy> map = std::dynamic_pointer_cast<CHierarchy>(currentHierarchy))
                map->FastForward(8);
    }
    m_DeferredRemovals->DestroyAll();
    m_FrameTiming->EndUpdate(start);
}

void CProject::UpdateScene(float step) {
    if (!currentHierarchy) return;
    Profiler::ScopedSample sceneSample("CProject::UpdateProject 2");
    const uint64_t sceneStart = CProjectFrameTiming::Now();
    if (structureHierarchy) structureHierarchy->Update(step);
    if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->Update(IsInGameMenuActive() ? 0.0f : step);
    m_FrameTiming->EndSceneUpdate(sceneStart);
}

void CProject::UpdatePointerAreaCursor() {
    std::shared_ptr<IInput> input = GetInput();
    IInputPositionsTransformer* transformer = input ? input->GetPositionsTransformer() : nullptr;
    if (!transformer) return;
    const bool inside = transformer->WasLastInside();
    if (inside == pointerInGameArea) return;
    pointerInGameArea = inside;
    std::shared_ptr<ICursor> cursor = GetCursor();
    if (!cursor) return;
    if (inside) {
        cursor->SetLayerCursor(kPointerAreaCursorLayer, "");
    } else if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) {
        // In a window the system cursor shows outside the client area.
        if (renderer->IsFullScreen()) cursor->SetLayerCursor(kPointerAreaCursorLayer, "Default");
    }
}

int64_t CProject::RenderProject() {
    const uint64_t start = CProjectFrameTiming::Now();
    if (!IsFastForwarding() || IsFastForwardWithResources()) {
        Profiler::ScopedSample sample("CProject::RenderProject");
        if (structureHierarchy) m_FrameTiming->RenderStructure(*structureHierarchy);
    }
    return m_FrameTiming->EndRender(start);
}

void CProject::PaintWindow() {
    LogMessage(__FILE__, __LINE__, "zk::CProject::PaintWindow", 0, "PaintWindow");
    std::shared_ptr<IGfxRenderer> renderer = GetRenderer();
    if (renderer && renderer->IsFullScreen()) renderer->PaintWindow();
}

void CProject::QueryRenderToBitmap() {
    if (std::shared_ptr<IGfxRenderer> renderer = GetRenderer()) renderer->RequestWindowSnapshot();
}

}  // namespace zk

namespace zk {

// The frame's timing state.

float CProject::GetRenderToBitmapCountdown() const { return m_FrameTiming->GetSnapshotCountdown(); }

int64_t CProject::GetUpdateDuration() const { return m_FrameTiming->GetUpdateDuration(); }

int64_t CProject::GetRenderDuration() const { return m_FrameTiming->GetRenderDuration(); }

std::shared_ptr<IGfxChart2D> CProject::GetPerformanceChart() const { return m_FrameTiming->GetPerformanceChart(); }

}  // namespace zk
