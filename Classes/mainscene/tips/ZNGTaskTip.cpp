/*
 * Shows one task tip at a time and removes it at the first touch. show() makes the node, lets
 * build() borrow a finger from the guide table and only then adds it to the running scene. The
 * constructor and destructor keep instance_ in step with the node's life, and spec_ remembers the
 * animation to give back.
 */
#include "mainscene/tips/ZNGTaskTip.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mainscene/tips/ZNGTipFinger.h"

ZNGTaskTip* ZNGTaskTip::instance_ = nullptr;

int ZNGTaskTip::guideRowOf(int type)
{
    switch (type) {
    case StripInProgress: return 48;
    case Prompt: return 64;
    case Victory: return 62;
    case StageList: return 104;
    // StripDone and any unknown type share this row.
    default: return 37;
    }
}

ZNGTaskTip* ZNGTaskTip::show(int type)
{
    closeTaskTip();
    engine::Ref<ZNGTaskTip> tip = engine::make<ZNGTaskTip>(type);
    // On either early return the tip goes with its last reference; its destructor then clears
    // instance_ and gives back an animation already taken.
    if (!tip->build())
        return nullptr;
    auto* scene = engine::Director::instance().runningScene();
    if (!scene)
        return nullptr;
    scene->addChild(tip, kSceneZ);
    return tip;
}

void ZNGTaskTip::closeTaskTip()
{
    if (!instance_)
        return;
    engine::Ref<ZNGTaskTip> tip = instance_;
    instance_ = nullptr;
    tip->removeFromParent(true);
}

ZNGTaskTip::ZNGTaskTip(int type) : type_(type)
{
    instance_ = this;
    setName("taskTip");
}

ZNGTaskTip::~ZNGTaskTip()
{
    if (instance_ == this)
        instance_ = nullptr;
    if (!spec_.empty())
        ZSpriteManager::instance()->removeRoleArmatureRes(spec_, true);
}

bool ZNGTaskTip::build()
{
    const auto finger = tips::addFinger(*this, guideRowOf(type_));
    if (!finger)
        return false;
    spec_ = finger->spec;
    rect_ = finger->rect;
    return true;
}

// Any touch closes the tip and goes on to the controls below.
bool ZNGTaskTip::onTouchBegan(engine::Touch& /*touch*/)
{
    // The tip may be destroyed by this call, so no member may be used after it.
    closeTaskTip();
    return false;
}

void ZNGTaskTip::onEnter()
{
    engine::Node::onEnter();
    registerTouch(ui::kDialogPriority, false);
}

void ZNGTaskTip::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}
