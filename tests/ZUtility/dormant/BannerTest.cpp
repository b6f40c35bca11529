// The banner carousel over the activity list table: three pages that wrap around the rows, a page forward every
// 3 s, swipes back and forward, and the page dots that follow.
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dormant/ZChatBox.h"
#include "ZUtility/dormant/ZChatNode.h"
#include "ZUtility/dormant/ZScrollNode.h"
#include "ZUtility/dormant/ZTimer.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/ZUtility/ToolkitFixture.h"

namespace toolkittest {
namespace {

class Banners : public ToolkitTest {
protected:
    Banners()
    {
        // The carousel builds its pages from table rows, so the tables are read before the banner
        // is created.
        ZStaticTableManager::instance()->readAllTableAllRecord();
        banner = ZScrollNode::create();
        banner->setPosition(320, 480);
        scene->addChild(banner);
        carousel = banner->carousel();
    }

    /// The row that a page shows, by its picture's frame.
    std::string pictureOf(int page) const
    {
        const auto& children = carousel->pages()[static_cast<size_t>(page)]->children();
        auto* picture = children.empty() ? nullptr : dynamic_cast<engine::Sprite*>(children.front().get());
        // Only the first banner's frame gives "1". Any other picture, and also a page without one,
        // gives "2".
        return picture && picture->displayFrame() == engine::FrameCache::instance().peek("acBanner1.png") ? "1" : "2";
    }
    float pageX(int page) const { return carousel->pages()[static_cast<size_t>(page)]->position().x; }
    bool dotIsCurrent(int dot) const
    {
        // Dots are numbered from 1, so dot 1 has the tag kFirstDotTag + 1. The current dot is
        // recognised by its frame, not by a flag.
        auto* sprite = dynamic_cast<engine::Sprite*>(banner->getChildByTag(ZScrollNode::kFirstDotTag + dot));
        return sprite && sprite->displayFrame() == engine::FrameCache::instance().peek("page1.png");
    }

    engine::Ref<ZScrollNode> banner;
    engine::Ref<ZScrollContiner> carousel;
};

TEST_F(Banners, TwoRowsStillMakeThreePagesThatWrap)
{
    ASSERT_EQ(carousel->getArray().size(), 2u);
    EXPECT_EQ(carousel->position(), engine::Point(0, 190)) << "at its layout element";
    // The middle page shows the row at currentIndex and the outer pages show its neighbours. With
    // index 1 of two rows, both neighbours wrap to row 0, so the same picture stands on either
    // side.
    EXPECT_EQ(pictureOf(0), "1");
    EXPECT_EQ(pictureOf(1), "2");
    EXPECT_EQ(pictureOf(2), "1");
    EXPECT_FLOAT_EQ(pageX(0), -600);
    EXPECT_FLOAT_EQ(pageX(2), 600);
    EXPECT_EQ(ZScrollNode::pageCount, 2);
    // The dots keep their own count: the first is lit while the carousel stands at index 1.
    EXPECT_TRUE(dotIsCurrent(1));
    EXPECT_FALSE(dotIsCurrent(2));
    EXPECT_FLOAT_EQ(banner->getChildByTag(ZScrollNode::kFirstDotTag + 2)->position().x, 100.0f / 3);
}

TEST_F(Banners, EveryThreeSecondsItMovesOnePageForward)
{
    app.stepSeconds(3);
    EXPECT_FALSE(carousel->touchAllowed()) << "touches wait while the pages move";
    // The index changes as the move begins, from 1 over the end to 0, while the pages are still
    // sliding.
    EXPECT_EQ(carousel->currentIndex(), 0);
    app.stepSeconds(1.05);
    EXPECT_TRUE(carousel->touchAllowed());
    // After the slide the pages are back in their places with new pictures, so page 1 is again the
    // middle one and now shows row 0.
    EXPECT_FLOAT_EQ(pageX(1), 0);
    EXPECT_EQ(pictureOf(1), "1");
    EXPECT_EQ(pictureOf(2), "2");
    EXPECT_TRUE(dotIsCurrent(2)) << "the dots follow";
}

TEST_F(Banners, ASwipeMovesAPageAndATapChangesNothing)
{
    // The middle of the carousel on the screen: the banner stands at y 480 and the carousel 190
    // above it.
    const engine::Point centre{320, 670};
    app.tap(centre);
    // The four waits in this test add up to 1.6 s, short of the 3 s after which the carousel would
    // move by itself and upset the indices.
    app.stepSeconds(0.4);
    EXPECT_EQ(carousel->currentIndex(), 1);
    EXPECT_TRUE(dotIsCurrent(1));

    app.drag(centre, centre + engine::Point(100, 0), 4);
    app.stepSeconds(0.4);
    EXPECT_EQ(carousel->currentIndex(), 0) << "a swipe to the right goes back a page";
    EXPECT_FLOAT_EQ(pageX(1), 0);
    EXPECT_TRUE(dotIsCurrent(2)) << "back from the first dot wraps to the last";

    // Pages stand 600 points apart, so a tenth is 60: a swipe of 40 springs back, while the swipes
    // of 100 turn the page.
    app.drag(centre, centre - engine::Point(40, 0), 4);
    app.stepSeconds(0.4);
    EXPECT_EQ(carousel->currentIndex(), 0) << "less than a tenth of the page springs back";

    app.drag(centre, centre - engine::Point(100, 0), 4);
    app.stepSeconds(0.4);
    EXPECT_EQ(carousel->currentIndex(), 1);
    EXPECT_TRUE(dotIsCurrent(1));
}

// The banner over the info bar's place, with a chat log and a stamina countdown below it, left as a screenshot.
TEST_F(Banners, Showcase)
{
    // Stamina has to be short of its maximum, because a full player gets "00:00" instead of a
    // countdown.
    ZPlayerManager::instance()->player->stamina = 20;
    auto* timer = ZTimer::create();
    timer->setPosition(80, 120);
    scene->addChild(timer);
    // 272 seconds read as 04:32 at the start.
    timer->setTimer(ZTimer::Down, 272);

    ZChatNode* log = ZChatNode::create({560, 300});
    log->setPosition(320, 300);
    scene->addChild(log);
    const std::pair<const char*, const char*> lines[] = {
        {"Fenn", "Anyone up for the arena?"}, {"Mo", "Ready when you are!"}, {"Aurel", "Count me in."}};
    for (int i = 0; i < 3; ++i) {
        engine::Label* header = engine::Label::create(lines[i].first, ui::kFont, 20);
        header->setColor({255, 214, 120});
        engine::Label* text = engine::Label::create(lines[i].second, ui::kFont, 22);
        text->setColor(i % 2 ? engine::Color{40, 40, 60} : engine::kWhite);
        // The text is made first because its width sizes the bubble. The same i % 2 goes to the
        // bubble and to the log, so the bubble's form and its side agree.
        ZChatBox* bubble = ZChatBox::create(i % 2, {text->contentSize().width, 28});
        text->setPosition(bubble->contentSize().center());
        bubble->addChild(text, 10);
        log->setChatNode(header, bubble, i % 2);
    }
    // The sheet is loaded before a sprite is asked for by one of its frame names.
    ZSpriteManager::instance()->addPlistFile("pic/backdrops.plist", false);
    engine::Sprite* backdrop = ZSpriteManager::instance()->spriteFromPlistFile("bgDusk.png");
    backdrop->setPosition(320, 480);
    // The order of -10 draws the backdrop behind the banner and the chat although it is added
    // last.
    scene->addChild(backdrop, -10);
    app.stepSeconds(1.5);
    app.shoot("toolkit", "banner-and-chat");
}

}
}
