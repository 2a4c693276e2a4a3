#include "ObjBench.h"

#include "graphics/GraphicsSystem.h"
#include "graphics/Renderer.h"
#include "objects/Scene.h"
#include "platform/PlatformWindow.h"

namespace objbench {

bool OpenGLWindow() {
    platform::WindowDesc desc;
    desc.title = "Pennywick object bench";
    desc.hidden = true;
    if (!platform::VideoInit() || !platform::CreateNativeWindow(desc)) return false;
    if (GraphicsSystem::CreateContext() != 0) {
        platform::DestroyNativeWindow();
        return false;
    }
    Renderer::Init(desc.width, desc.height);
    GraphicsSystem::Init();
    return true;
}

void CloseGLWindow() {
    Scene::Release();
    GraphicsSystem::Release();
    GraphicsSystem::DestroyContext();
    platform::DestroyNativeWindow();
    platform::VideoQuit();
}

} // namespace objbench
