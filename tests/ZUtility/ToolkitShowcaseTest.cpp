// The toolkit's bars and lists as a player would see them, left as screenshots in build/shots/toolkit/.
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/lists/ZDragList.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "tests/ZUtility/ToolkitFixture.h"

#include <array>

namespace toolkittest {
namespace {

constexpr const char* kFont = "FZDHTJW.TTF";

// The pointers refer to string literals, so a Hero can be copied freely and stays valid.
struct Hero {
    const char* name;
    const char* portrait;
    int level;
};

// The lists below want more entries than these six and wrap around with a remainder, so entry 7 is
// Aurel again.
constexpr std::array<Hero, 6> kHeroes{{
    {"Aurel", "portraitLion.png", 12},
    {"Fenn", "portraitFox.png", 10},
    {"Mo", "portraitPanda.png", 9},
    {"Sable", "portraitFox.png", 8},
    {"Bruna", "portraitLion.png", 7},
    {"Pip", "portraitPanda.png", 5},
}};

engine::Label* label(const std::string& text, float size, engine::Color color = {255, 250, 235})
{
    auto* made = engine::Label::create(text, kFont, size);
    made->setColor(color);
    made->enableShadow({1, -1}, engine::kBlack, 200);
    return made;
}

// Sets the scale and leaves the content size alone, so a frame 46 wide asked for at 92 gets a
// scale of 2. The frame's sheet must already be loaded, since the picture is used without a check.
// Children added to the result would be scaled with it, which is why rows and cards add their
// parts beside the picture and not to it.
engine::Sprite* stretched(const char* frame, engine::Size size)
{
    engine::Sprite* picture = engine::Sprite::createWithFrameName(frame);
    picture->setScaleX(size.width / picture->contentSize().width);
    picture->setScaleY(size.height / picture->contentSize().height);
    return picture;
}

/// A hero row of a ranking-like list: a plate, the portrait, name and level, and a button.
class HeroRow : public ZScrollItem {
public:
    static HeroRow* create(int rank, const Hero& hero)
    {
        auto* row = engine::make<HeroRow>();
        // Parts are placed around the row's middle. The plate is 572 wide and reaches from -286 to
        // 286, which leaves the portrait at -230 and the button at 212 well inside.
        row->plate_ = stretched("panelStrip.png", {572, 84});
        row->addChild(row->plate_);
        engine::Sprite* face = stretched(hero.portrait, {64, 64});
        face->setPosition(-230, 0);
        row->addChild(face);
        engine::Label* name = label(fmt::format("{}. {}", rank, hero.name), 26);
        // Anchored at the left edge, so names of different lengths start in one column at -180,
        // and the level below lines up with them.
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(-180, 12);
        row->addChild(name);
        engine::Label* level = label(fmt::format("Lv. {}", hero.level + 20 - rank), 20, {255, 214, 120});
        level->setAnchorPoint({0, 0.5f});
        level->setPosition(-180, -18);
        row->addChild(level);
        engine::Sprite* go = stretched("btnGo.png", {104, 48});
        go->setPosition(212, 0);
        row->addChild(go);
        return row;
    }
    // Darkens the plate alone while the row is pressed; OnClickAfter() must set it back to white.
    // The portrait and the texts are its siblings and keep their colours.
    void OnClickBefore(const engine::Touch&) override { plate_->setColor({170, 170, 190}); }
    void OnClickAfter() override { plate_->setColor(engine::kWhite); }

private:
    engine::Ref<engine::Sprite> plate_;
};

/// A hero card of the strip.
class HeroCard : public ZDragItem {
public:
    static HeroCard* create(const Hero& hero)
    {
        auto* card = engine::make<HeroCard>();
        // The hero is copied because getDragSprie() needs the portrait again long after create()
        // has returned.
        card->hero_ = hero;
        // The size is set by hand and not taken from the children. The drag test below counts on
        // the width of 108 to find a card.
        card->setContentSize({108, 150});
        engine::Sprite* face = stretched(hero.portrait, {92, 92});
        face->setPosition(0, 18);
        card->addChild(face);
        engine::Label* name = label(fmt::format("Lv.{} {}", hero.level, hero.name), 18);
        name->setPosition(0, -50);
        card->addChild(name);
        return card;
    }
    void onClick() override {}
    // Builds a new picture for each drag, the same size as the portrait on the card, so the card
    // itself is not moved.
    engine::Node* getDragSprie() override { return stretched(hero_.portrait, {92, 92}); }

private:
    Hero hero_{};
};

class ToolkitShowcase : public ToolkitTest {
protected:
    ToolkitShowcase()
    {
        // The sheets must be in the cache before the backdrop is made, as it is found by frame
        // name. At z -10 it stays behind everything the tests add at the default order.
        for (const char* sheet :
             {"pic/backdrops.plist", "pic/publicImage.plist", "pic/pushButton.plist", "pic/utility.plist"})
            engine::FrameCache::instance().addSheet(sheet);
        engine::Sprite* backdrop = stretched("bgDusk.png", {640, 960});
        backdrop->setPosition(320, 480);
        scene->addChild(backdrop, -10);
    }

    void title(const std::string& text, float y)
    {
        engine::Label* made = label(text, 34, {255, 226, 140});
        made->setPosition(320, y);
        scene->addChild(made);
    }
};

TEST_F(ToolkitShowcase, EveryValueBar)
{
    title("Value bars", 920);
    // The names are matched to the kinds by number, so they must follow the order of
    // EZSBRMScrollType. A kind added at the end without a name here would leave a null pointer for
    // label().
    const std::array<const char*, ZScrollBarManager::kKindCount> names{
        "Stamina",         "Experience",  "Fighter HP",  "Fighter anger", "Download",   "VIP",
        "Anger (upright)", "Energy",      "Battle win",  "Loading",       "Hero rank",  "Training level",
        "Training rank",   "Arena score", "Exploration", "Sweep",         "World boss", "Team HP"};
    for (int k = 0; k < ZScrollBarManager::kKindCount; ++k) {
        const auto kind = static_cast<ZScrollBarManager::EZSBRMScrollType>(k);
        const float x = k % 2 == 0 ? 170 : 470;
        const float y = 840 - 88.0f * static_cast<float>(k / 2);
        const bool upright = kind == ZScrollBarManager::Anger;
        // The fill grows with the kind so that neighbours differ: kind 0 shows 0.15 and kind 17
        // shows 0.915, still short of full.
        ZScrollBarBase* bar = ZScrollBarManager::instance()->createScrollBar(
            kind, 0.15f + 0.045f * static_cast<float>(k), upright ? engine::Size(14, 60) : engine::Size(240, 22));
        // The upright bar stands to the right of its name at the same height. The others lie 30
        // points below theirs.
        bar->setPosition(upright ? x + 60 : x, upright ? y - 8 : y - 16);
        scene->addChild(bar);
        engine::Label* name = label(names[static_cast<size_t>(k)], 20);
        name->setPosition(upright ? x - 30 : x, upright ? y - 8 : y + 14);
        scene->addChild(name);
    }
    app.step(2);
    app.shoot("toolkit", "value-bars");
}

TEST_F(ToolkitShowcase, ALongListAndTheHeroStrip)
{
    title("Ranking", 920);
    ZScrollPage* page = ZScrollPage::create(ZScrollPage::Vertical, {600, 520}, {590, 92});
    page->setPosition(320, 610);
    std::vector<ZScrollItem*> rows;
    // Thirty rows of 92 are 2760 points, far more than the 520 of the page, so there is something
    // to scroll.
    for (int i = 0; i < 30; ++i)
        rows.push_back(HeroRow::create(i + 1, kHeroes[static_cast<size_t>(i) % kHeroes.size()]));
    page->addItemList(rows);
    scene->addChild(page);

    engine::Label* strip = label("Drag a hero onto the platform", 24);
    strip->setPosition(230, 300);
    scene->addChild(strip);
    engine::Sprite* platform = stretched("ringSelect.png", {110, 110});
    platform->setPosition(540, 300);
    scene->addChild(platform);

    ZDragList* cards = ZDragList::createDragList({320, 150}, {620, 180}, {-292, 0}, {22, 44}, {292, 0}, {22, 44},
                                                 {0, 0}, {540, 160}, {});
    std::vector<ZDragItem*> heroes;
    for (int i = 0; i < 10; ++i)
        heroes.push_back(HeroCard::create(kHeroes[static_cast<size_t>(i) % kHeroes.size()]));
    cards->resetItemList(heroes);
    scene->addChild(cards);
    app.step();
    page->playOnEnterEffect({});
    app.step(8);
    // Taken eight steps into the entrance, while the rows are still sliding. The sixty steps after
    // it let the effect finish before the list is touched.
    app.shoot("toolkit", "list-slide-in");
    app.step(60);

    // Mid-drag: the list has moved up and shows its bar; a card is held over the platform.
    app.press({320, 500});
    app.step();
    // The finger climbs 25 points a frame, from 500 to 700, so the list sees a steady drag and not
    // one jump. The picture is taken before the release.
    for (int i = 1; i <= 8; ++i) {
        app.moveTo({320, 500 + 25.0f * i});
        app.step();
    }
    app.shoot("toolkit", "long-list");
    app.release();
    // Gives the page time to come to rest before the strip is used.
    app.step(120);

    cards->container()->itemMove({-120, 0});
    app.step();
    // Aims at the middle of the fourth card. The strip's view is 540 wide around 320, so it begins
    // at 50; half a card is 54, three cards are 324, and the strip has just been moved 120 to the
    // left: 50 + 54 + 324 - 120 = 308.
    app.press({320 - 270 + 54 + 108 * 3 - 120, 150});
    app.step(8);
    // This is the middle of the platform. The screenshot comes before the release, while the card
    // is still held there.
    app.moveTo({540, 300});
    app.step();
    app.shoot("toolkit", "drag-list");
    app.release();
    app.step();
}

}
}
