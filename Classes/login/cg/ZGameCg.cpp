/*
 * Plays the opening cut-scene as a scene of its own and then moves on to the hero selection.
 * `init` loads the animation hidden, `update` shows and starts it, and both the skip button and
 * the end of the movement lead to `skipsBtn`. That method tears everything down in a fixed order
 * and replaces the scene. The music follows the layer's entry and exit.
 */
#include "login/cg/ZGameCg.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/animation/AnimationCache.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "login/role/ZLoginSelectHero.h"

#include <charconv>

namespace {

constexpr ElementId kSkipButton{190002};
constexpr const char* kCutScene = "cg/ruchang.ExportJson,100";
// This must name the same file as `kCutScene`, without the percent, because unloading takes a bare
// file name.
constexpr const char* kCutSceneFile = "cg/ruchang.ExportJson";
constexpr const char* kMovement = "ruchang";

}

engine::Scene* ZGameCg::scene()
{
    auto* scene = engine::Scene::create();
    if (auto* layer = create()) {
        // The window size "in pixels" is the fitted design size.
        layer->setPosition(engine::Director::instance().winSize().center());
        scene->addChild(layer);
    }
    return scene;
}

ZGameCg* ZGameCg::create()
{
    auto* layer = engine::make<ZGameCg>();
    layer->scheduleUpdate();
    return layer->init() ? layer : nullptr;
}

// The users of textures go first: while armatures or sprite frames still hold a texture,
// `removeUnused` would keep it. Sheets loaded earlier are gone afterwards and must be added again
// before use.
void ZGameCg::emptyCaches()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->clearArmatureCache();
    engine::FrameCache::instance().removeAll();
    engine::TextureCache::instance().removeUnused();
    engine::AnimationCache::instance().purge();
    sprites->clearUnusedRes();
}

bool ZGameCg::init()
{
    // This has to come before the loading below, or it would throw out the animation data and the
    // button sheet just loaded.
    emptyCaches();
    animation_ = loadArmature(kCutScene);
    // If the animation cannot be loaded, the layer still comes up, and the skip button is the way
    // onward.
    if (animation_) {
        animation_->animation().setFrameEventHandler({this, &ZGameCg::onArmatureFrameEvent});
        animation_->animation().setMovementHandler({this, &ZGameCg::onAnimationEvent});
        // Being hidden also marks the animation as not yet started, which `update` checks.
        animation_->setVisible(false);
        addChild(animation_);
    }
    ZSpriteManager::instance()->addPlistFile("pic/pushButton.plist", false);
    auto* face = ZSpriteManager::instance()->spriteFromPlistFile("pbButtonBg37.png");
    auto* skip = ZButton::create(ui::point(kSkipButton), ui::size(kSkipButton), nullptr, face,
                                 ZSenderCallback(this, &ZGameCg::skipsBtn), ui::kScreenPriority);
    skip->setName("cgSkip");
    addChild(skip, 100);
    ZUtility::instance()->addScreenSideSprite(this, 94, 94);
    return true;
}

// "cg/ruchang.ExportJson,100" splits into the file to load and the percent 100, which gives scale
// 1; ",50" would give 0.5. The armature's name is the file name without folder and up to its first
// dot, here "ruchang". Without a comma, or with no number after it, the percent stays 100. Null
// means that the file did not load or the armature was not created.
engine::Armature* ZGameCg::loadArmature(std::string_view spec)
{
    const auto comma = spec.find(',');
    const std::string_view file = spec.substr(0, comma);
    int percent = 100;
    if (comma != std::string_view::npos) {
        const auto digits = spec.substr(comma + 1);
        std::from_chars(digits.data(), digits.data() + digits.size(), percent);
    }
    if (!engine::AnimationCache::instance().load(file))
        return nullptr;
    const auto slash = file.rfind('/');
    std::string_view stem = slash == std::string_view::npos ? file : file.substr(slash + 1);
    stem = stem.substr(0, stem.find('.'));
    auto* armature = engine::Armature::create(stem);
    if (armature)
        armature->setScale(static_cast<float>(percent) / 100);
    return armature;
}

void ZGameCg::releaseArmature(std::string_view file)
{
    engine::AnimationCache::instance().unload(file);
}

void ZGameCg::onEnter()
{
    engine::Layer::onEnter();
    if (ZUtility::instance()->musicOn)
        engine::audio::playMusic("music/background_cg.mp3", true);
}

// The home music takes over whichever way the layer leaves the screen, provided music is on.
void ZGameCg::onExit()
{
    engine::Layer::onExit();
    if (ZUtility::instance()->musicOn) {
        engine::audio::stopMusic();
        engine::audio::playMusic("music/background_home.mp3", true);
    }
}

// The cut-scene starts on the first frame after the scene is on screen.
void ZGameCg::update(float /*dt*/)
{
    // Once visible, the animation is not started again, although this runs every frame.
    if (animation_ && !animation_->isVisible()) {
        animation_->setVisible(true);
        animation_->animation().play(kMovement);
    }
}

void ZGameCg::onAnimationEvent(engine::Armature* /*armature*/, engine::MovementEvent event,
                               const std::string& /*movement*/)
{
    // The end of a loop counts too, so a looping movement plays through once and does not hold the
    // player here.
    if (event == engine::MovementEvent::Complete || event == engine::MovementEvent::LoopComplete)
        skipsBtn(nullptr);
}

void ZGameCg::onArmatureFrameEvent(const std::string& /*bone*/, const std::string& /*event*/, int /*originFrame*/,
                                   int /*currentFrame*/)
{}

void ZGameCg::skipsBtn(engine::Node* /*sender*/)
{
    if (ended_)
        return;
    ended_ = true;
    // The pointer is cleared because removing the children may destroy the animation, and `update`
    // tests it. The children go before the unloading and the emptying of the caches, so that they
    // no longer hold the textures to be freed. The new scene is created last, after that memory
    // has been given back.
    animation_ = nullptr;
    removeAllChildren();
    releaseArmature(kCutSceneFile);
    emptyCaches();
    engine::Director::instance().replaceScene(ZLoginSelectHero::scene());
}
