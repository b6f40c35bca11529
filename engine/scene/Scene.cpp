/*
 * Sizes scenes and layers to the director's window once, at construction, as their content size.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene()
{
    setContentSize(Director::instance().winSize());
}

Scene* Scene::create()
{
    return make<Scene>();
}

Layer::Layer()
{
    setContentSize(Director::instance().winSize());
}

Layer* Layer::create()
{
    return make<Layer>();
}

}
