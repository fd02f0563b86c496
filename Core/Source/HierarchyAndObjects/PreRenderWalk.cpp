#include "Core/Source/HierarchyAndObjects/PreRenderWalk.h"

namespace zk {

namespace {

thread_local IGfxRenderer* t_walkRenderer = nullptr;

}  // namespace

CPreRenderWalk::CPreRenderWalk(std::shared_ptr<IGfxRenderer> renderer)
    : m_Renderer(std::move(renderer)), m_Previous(t_walkRenderer) {
    t_walkRenderer = m_Renderer.get();
}

CPreRenderWalk::~CPreRenderWalk() { t_walkRenderer = m_Previous; }

IGfxRenderer* CPreRenderWalk::Current() { return t_walkRenderer; }

}  // namespace zk
