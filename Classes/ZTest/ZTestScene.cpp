/*
 * Cycles through three sets of six looping animations, loading one set and releasing another on
 * each step. The phase says which set the next step shows, and the list of shown nodes lets that
 * step take them down again. A step removes the old nodes before it releases their files, so no
 * node of this layer still shows an animation whose files go.
 */
#include "ZTest/ZTestScene.h"

#include "ZBattle/overlays/ZBattleEffects.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/animation/Armature.h"

#include <array>

namespace {

constexpr std::array<std::array<const char*, 6>, 3> kSets{{
    {"073", "110", "075", "076", "113", "078"},
    {"085", "074", "087", "088", "077", "090"},
    {"109", "086", "111", "112", "089", "114"},
}};

// Three columns and two rows around the layer's origin, matched by index to the codes of a set.
constexpr std::array<engine::Point, 6> kPlaces{
    engine::Point(-200, 200), engine::Point(0, 200), engine::Point(200, 200),
    engine::Point(-200, 0),   engine::Point(0, 0),   engine::Point(200, 0),
};

}

engine::Scene* ZTestScene::scene()
{
    auto* scene = engine::Scene::create();
    auto* layer = create();
    const ZUtility* utility = ZUtility::instance();
    layer->setPosition(utility->designWidth / 2, utility->designHeight / 2);
    scene->addChild(layer);
    return scene;
}

ZTestScene* ZTestScene::create()
{
    return engine::make<ZTestScene>();
}

std::vector<std::string> ZTestScene::setOf(int phase)
{
    std::vector<std::string> specs;
    // The phase must be 0 to 2, otherwise at throws. The first entry of phase 0 becomes
    // "ha/ha073_stand.ExportJson,50,50,50".
    for (const char* code : kSets.at(static_cast<size_t>(phase)))
        specs.push_back(fmt::format("ha/ha{}_stand.ExportJson,50,50,50", code));
    return specs;
}

void ZTestScene::testArmatureUpdate(float)
{
    for (const auto& node : shown_)
        node->removeFromParent();
    shown_.clear();

    auto* sprites = ZSpriteManager::instance();
    const auto specs = setOf(phase_);
    for (size_t i = 0; i < specs.size(); ++i) {
        engine::Armature* armature = sprites->parseAndAddRoleArmatureRes(specs[i], 1, engine::kWhite);
        // An animation that fails to load leaves its place empty; the others keep theirs.
        if (!armature)
            continue;
        armature->animation().play("stand", true);
        armature->setPosition(kPlaces[i]);
        addChild(armature);
        shown_.emplace_back(armature);
    }
    // The set shown just before this one has left the screen; its files go.
    for (const auto& spec : setOf((phase_ + 2) % 3))
        sprites->removeRoleArmatureRes(spec, true);
    // The phase runs 0, 1, 2, 0. The step at phase 1 shows set 1 and releases set 0; the very
    // first step releases set 2, which this layer has not shown yet.
    phase_ = (phase_ + 1) % 3;
}

void ZTestScene::testButtonCallBack(engine::Node* sender)
{
    sender->addChild(ZBEBiSha::create("pic/battleEffect.plist,beTest.png", {}));
}

void ZTestScene::onFrameEvent(const std::string&, const std::string&, int, int) {}

void ZTestScene::animationEvent(engine::Armature*, engine::MovementEvent, const std::string&) {}

void ZTestScene::testClick(engine::Node*) {}

void ZTestScene::testUpdate(float) {}
