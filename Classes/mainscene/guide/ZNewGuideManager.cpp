#include "mainscene/guide/ZNewGuideManager.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/net/ZNetManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/ui/ZNet.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/guide/ZNGMStepNode.h"

namespace {

constexpr ZNetMsg kStepDoneMsg{4, 5};
constexpr ZNetMsg kLastStepMsg{4, 6};

/// Where the design area's 640 x 960 starts inside the fitted screen: one border bar in.
engine::Point borderShift()
{
    const auto* utility = ZUtility::instance();
    if (utility->screenFitType == 1)
        return {0, (utility->designHeight - 960) / 2};
    if (utility->screenFitType == 2)
        return {(utility->designWidth - 640) / 2, 0};
    return {};
}

}

ZNewGuideManager* ZNewGuideManager::instance()
{
    if (!instance_)
        instance_ = new ZNewGuideManager();
    return instance_;
}

void ZNewGuideManager::destroy()
{
    delete instance_;
}

ZNewGuideManager::ZNewGuideManager()
{
    instance_ = this;
    // The link outlives the guide, which removes its receiver when it goes.
    auto* net = ZNetManager::instance();
    net->addNetMsgFunc(kLastStepMsg.id(), ZNetManager::Receiver(net, &ZNewGuideManager::S_newGuideMsgFunc));
}

ZNewGuideManager::~ZNewGuideManager()
{
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kLastStepMsg.id());
    if (instance_ == this)
        instance_ = nullptr;
}

void ZNewGuideManager::showStep(int step, bool enterAgain, engine::Node* parent, engine::Point position, int z)
{
    if (openStep != 0 || stepNode_.get())
        return;
    if (auto* sdk = ZAnySdkManager::existing())
        sdk->setNewGuideStep(step);
    openStep = step;
    auto* overlay = ZNGMStepNode::show(static_cast<unsigned>(step));
    stepNode_ = overlay;

    const engine::Point shift = borderShift();
    if (parent) {
        // A bar above and below lowers the point; bars at the sides move it right.
        overlay->setPosition({position.x + shift.x, position.y - shift.y});
        parent->addChild(overlay, z);
    } else if (auto* scene = engine::Director::instance().runningScene()) {
        // The overlay's x = 0 is the design area's left edge and y = H its top edge.
        overlay->setPosition({shift.x, -shift.y});
        scene->addChild(overlay, kOverlayZ, kOverlayTag);
    }
    if (enterAgain)
        overlay->enterAgain();
}

void ZNewGuideManager::closeCurStep()
{
    if (openStep == 0)
        return;
    const int32_t step = openStep;
    lastStep = step;
    openStep = 0;
    if (auto overlay = engine::Ref<ZNGMStepNode>(stepNode_.get())) {
        stepNode_.reset();
        overlay->removeAllChildren(true);
        overlay->removeFromParent(true);
    }
    stepNode_.reset();
    net::send(kStepDoneMsg, step);
}

void ZNewGuideManager::newGuideMsgFunc(ZByteBuffer* msg)
{
    lastStep = msg->readInt();
    engine::log("ZNewGuideManager last finished step {}", lastStep);
}

void ZNewGuideManager::S_newGuideMsgFunc(ZByteBuffer* msg)
{
    if (instance_)
        instance_->newGuideMsgFunc(msg);
}

void ZNewGuideManager::overlayLeft(const ZNGMStepNode* overlay)
{
    if (stepNode_.get() != overlay)
        return;
    // The scene that held it was replaced before the guided control was pressed: the step is not finished, and the
    // next resume opens it again.
    stepNode_.reset();
    openStep = 0;
}
