// A window that shows the engine's pieces together, to look at and to drive by hand or with xdotool: sprites, English
// and Chinese text, a clipped list, an edit box, particles and a hero that runs and strikes. Escape closes it.
#include "engine/action/Action.h"
#include "engine/animation/AnimationCache.h"
#include "engine/animation/Armature.h"
#include "engine/file/Files.h"
#include "engine/input/BackKey.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/TableView.h"
#include "platform/desktop/Config.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/Signals.h"

#include <SDL.h>
#include <fmt/format.h>

#include <vector>

namespace {

using namespace engine;

constexpr const char* kFont = "FZDHTJW.TTF";

// The shadow's offset of (2, -2) lies to the right and below, since y grows upwards in the scene.
Label* text(std::string_view words, float size, Point at, Color color = kWhite)
{
    auto* label = Label::create(words, kFont, size);
    label->setPosition(at);
    label->setColor(color);
    label->enableShadow({2, -2}, kBlack, 160);
    return label;
}

/// A picture that counts the taps it gets.
class TapTarget : public Sprite {
public:
    // The frame is looked up by its name, so the sheet that holds it must have been added to the
    // cache before.
    static TapTarget* create(std::string_view frame, Label* counter)
    {
        auto* target = make<TapTarget>();
        target->setDisplayFrame(FrameCache::instance().find(frame));
        target->counter_ = counter;
        return target;
    }

protected:
    void onEnter() override
    {
        Sprite::onEnter();
        registerTouch(0, true);
    }

    // The touch is brought into the node's own coordinates, where the picture starts at (0, 0)
    // whatever its position and scale. Returning false turns the touch down; a touch that is taken
    // shrinks the picture until it ends.
    bool onTouchBegan(Touch& touch) override
    {
        const Point local = convertToNodeSpace(touch.location);
        if (!Rect{{0, 0}, contentSize()}.contains(local))
            return false;
        setScale(0.92f);
        return true;
    }

    // The place where the finger lifts is not tested, so a tap that slid off the picture counts as
    // well.
    void onTouchEnded(Touch&) override
    {
        setScale(1);
        // The formatter takes its arguments by reference, so both numbers show the count after the
        // increment: the first tap writes 1 twice.
        if (counter_)
            counter_->setString(fmt::format("Taps: {}  点击次数：{}", ++taps_, taps_));
    }

private:
    // Weak, because the label belongs to the scene: the target does not keep it alive and checks
    // it before writing.
    Weak<Label> counter_;
    int taps_ = 0;
};

/// The list's rows.
class Rows : public Object, public TableViewDataSource {
public:
    // 40 rows of 56 make 2240 points against a list 330 high, so about six rows show at a time and
    // cells can be used again.
    size_t numberOfCells(TableView&) override { return 40; }
    Size cellSize(TableView&, size_t) override { return {300, 56}; }
    // A cell is furnished once, when the table has none to hand back. The text is set on each
    // call, because a reused cell still carries the words of its former row.
    TableViewCell* cellAtIndex(TableView& table, size_t index) override
    {
        auto* cell = table.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            auto* plate = NineSlice::create("plateName.png");
            plate->setContentSize({290, 48});
            plate->setPosition(150, 28);
            cell->addChild(plate);
            auto* label = Label::create("", kFont, 22);
            label->setPosition(150, 28);
            // The tag is how the label is found again in a reused cell; the cast below relies on
            // it belonging to a Label.
            label->setTag(1);
            cell->addChild(label);
        }
        static const char* kNames[] = {"Aurel 奥雷尔", "Fenn 芬恩", "Mo 墨"};
        // Rows are counted from 1 on screen and the names repeat every three: index 3 shows "Row
        // 4" with the first name again.
        static_cast<Label*>(cell->getChildByTag(1))->setString(fmt::format("Row {}  {}", index + 1, kNames[index % 3]));
        return cell;
    }
};

// Builds the whole picture in its constructor. Afterwards the hero's endless action drives turn
// and strike, and the armature reports back through movementDone.
class ShowcaseScene : public Scene {
public:
    ShowcaseScene()
    {
        // The sheets come first, since the pictures below are asked for by frame name.
        for (const char* sheet : {"pic/backdrops.plist", "pic/publicImage.plist", "pic/pushButton.plist"})
            FrameCache::instance().addSheet(sheet);
        // The positions are worked out from this size, so launched sets the design resolution
        // before it makes the scene.
        const Size size = Director::instance().winSize();

        auto* backdrop = Sprite::createWithFrameName("bgDusk.png");
        backdrop->setPosition(size.center());
        addChild(backdrop, -1);

        addChild(text("Engine showcase", 40, {size.width / 2, size.height - 60}, {255, 224, 140}));
        addChild(text("英雄集结 · 冒险开始", 32, {size.width / 2, size.height - 110}, {255, 190, 120}));
        auto* taps = text("Tap the OK button", 24, {size.width / 2, size.height - 160});
        addChild(taps);

        auto* ok = TapTarget::create("btnOk.png", taps);
        ok->setPosition(size.width / 2 - 150, size.height - 230);
        addChild(ok);

        auto* field = NineSlice::create("pillCounter.png");
        field->setContentSize({280, 56});
        auto* edit = EditBox::create({280, 56}, field);
        edit->setPosition(size.width / 2 + 150, size.height - 230);
        edit->setFont(kFont, 24);
        edit->setPlaceholder("Type a name 输入名字");
        edit->setMaxLength(12);
        addChild(edit);

        // The table is given a bare pointer, so the scene holds the rows itself through rows_.
        rows_ = makeRef<Rows>();
        auto* list = TableView::create(rows_.get(), {300, 330});
        list->setPosition(20, 250);
        addChild(list);
        list->reloadData();

        // The animation is loaded before an armature is made from it by name. Without an armature
        // the scene simply goes without the hero, and likewise without the sparkles.
        AnimationCache::instance().load("ea/hero_lion.ExportJson");
        if (auto* hero = Armature::create("hero_lion")) {
            hero->setPosition(400, 270);
            hero->animation().play("run");
            // Two seconds to the right from x 400 to 520, turn, two seconds back, strike. The two
            // moves cancel out, so the hero does not drift however often the loop runs.
            hero->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(2, {120, 0}), CallFuncN::create({this, &ShowcaseScene::turn}),
                                  MoveBy::create(2, {-120, 0}), CallFuncN::create({this, &ShowcaseScene::strike})})));
            addChild(hero);
        }
        if (auto* sparkles = ParticleEmitter::create("particle/sparkles.plist")) {
            sparkles->setPosition(470, 520);
            addChild(sparkles);
        }
        addChild(text("Esc closes the window", 20, {size.width / 2, 40}, {200, 200, 230}));
    }

private:
    void turn(Node* hero) { hero->setScaleX(-1); }
    // The action runs on the hero alone, so the node is an Armature. The next round's move begins
    // at once, and the hero strikes while already on the way.
    void strike(Node* node)
    {
        node->setScaleX(1);
        auto* hero = static_cast<Armature*>(node);
        hero->animation().play("attack");
        hero->animation().setMovementHandler({this, &ShowcaseScene::movementDone});
    }
    // The handler stays set after the strike, so the check on the name keeps other movements from
    // starting the run again.
    void movementDone(Armature* hero, MovementEvent event, const std::string& movement)
    {
        if (event == MovementEvent::Complete && movement == "attack")
            hero->animation().play("run");
    }

    Ref<Rows> rows_;
};

class Showcase : public platform::Application {
public:
    // The back key's entry is tied to the scene and ends the director, which is how Escape closes
    // the window.
    bool launched() override
    {
        auto& director = Director::instance();
        director.setDesignResolution({640, 960});
        auto* scene = make<ShowcaseScene>();
        director.runWithScene(scene);
        BackKey::instance().add({scene, [] { Director::instance().end(); }});
        return true;
    }
    void enteredBackground() override { Director::instance().stopAnimation(); }
    void enteredForeground() override { Director::instance().startAnimation(); }
};

}

// Returns 2 for flags that cannot be read, 1 when SDL or the window fails to start, and otherwise
// what the host returns.
int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = desktop::parseFlags(arguments);
    if (!parsed.error.empty()) {
        fmt::print(stderr, "showcase: {}\n", parsed.error);
        return 2;
    }
    desktop::Config config;
    config.contentDir = parsed.options.contentDir.value_or(GAME_CONTENT_DIR);
    config.headless = parsed.options.headless;
    config.frames = parsed.options.frames;
    config.screenshot = parsed.options.screenshot;
    config.window = parsed.options.window;
    files::setPackagePath(config.contentDir.string());
    // SDL reads this variable when its video part starts, so it must be set before that.
    if (config.headless)
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Keeps SDL from installing its own handlers for the interrupt and terminate signals, so those
    // set by the next line stay in force. The hint has to come before SDL_Init.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    desktop::catchStopSignals();
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
        return 1;
    std::string problem;
    auto window = desktop::Window::open("Engine showcase", config.window, {}, config.headless, problem);
    if (!window) {
        fmt::print(stderr, "showcase: {}\n", problem);
        return 1;
    }
    // The host takes over the window and gets a function to make the application with, rather than
    // a finished one.
    desktop::Host host(config, std::move(window), [] { return std::make_unique<Showcase>(); });
    return host.run();
}
