#include "ZTest/ZTestScenes.h"

#include "ZTest/ZTestBox2DScene.h"
#include "ZTest/ZTestScene.h"

engine::Scene* ZTestScenes::sceneNamed(std::string_view name)
{
    if (name == "box2d")
        return ZTestBox2DScene::scene();
    if (name != "armature")
        return nullptr;
    engine::Scene* scene = ZTestScene::scene();
    // The shipped layer steps only when told; from the command line it keeps swapping its sets.
    for (const auto& child : scene->children())
        if (auto* layer = dynamic_cast<ZTestScene*>(child.get()))
            layer->schedule(&ZTestScene::testArmatureUpdate, kArmatureStep);
    return scene;
}
