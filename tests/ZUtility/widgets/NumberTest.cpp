// Digit-picture numbers, the rolling counter reaching its value frame by frame, the rising number, and star rows.
#include "WidgetFixture.h"

#include <gmock/gmock.h>

#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "ZUtility/widgets/numbers/ZScrollNumber.h"
#include "ZUtility/widgets/numbers/ZSpriteMerge.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"

namespace {

using namespace engine;
using widgettest::WidgetTest;
using Style = ZNMNumBase::ENMNBType;
using Direction = ZNMNumBase::ENMNBDirection;

// Builds number and star nodes and reads the result back from their children: which frame each
// sprite shows and where its centre lies. The child order is the order in which the pictures were
// added, so the expected lists depend on it. Frames are compared as pointers from the shared
// cache, which is why the number sheet is loaded before any test body runs. The counter and the
// rising number change over time and are stepped frame by frame.
class Numbers : public WidgetTest {
protected:
    Numbers() { ZSpriteManager::instance()->addPlistFile("pic/number.plist", false); }

    // Casts by reference, so a child that is not a sprite throws and fails the test instead of
    // being skipped.
    static std::vector<SpriteFrame*> framesOf(const Node& number)
    {
        std::vector<SpriteFrame*> frames;
        for (const auto& child : number.children())
            frames.push_back(dynamic_cast<Sprite&>(*child).displayFrame());
        return frames;
    }
    static std::vector<float> centresOf(const Node& number)
    {
        std::vector<float> xs;
        for (const auto& child : number.children())
            xs.push_back(child->position().x);
        return xs;
    }
    static SpriteFrame* frame(const char* name) { return FrameCache::instance().peek(name); }
    // Dereferences the cached frame, so the name must be one that is loaded.
    static float widthOf(const char* name) { return frame(name)->originalSize().width; }
};

TEST_F(Numbers, AFractionTakesItsFramesInOrderWithTheSlashAsPercent)
{
    ZNMNumBase* number = ZNumberManager::createNumber(Style::CombatPower, "12/30", 26, Direction::FromLeft);
    EXPECT_EQ(number->prefix(), "nType6_");
    EXPECT_EQ(framesOf(*number),
              (std::vector<SpriteFrame*>{frame("nType6_1.png"), frame("nType6_2.png"), frame("nType6_%.png"),
                                         frame("nType6_3.png"), frame("nType6_0.png")}));
    // A style outside the known ones falls back to the first set of pictures.
    EXPECT_EQ(ZNumberManager::createNumber(Style{19}, "7", 20, Direction::FromLeft)->prefix(), "nType1_");
    EXPECT_EQ(framesOf(*ZNumberManager::createNumber(Style::Damage, int64_t{-45}, 40, Direction::Centred)),
              (std::vector<SpriteFrame*>{frame("nType5_-.png"), frame("nType5_4.png"), frame("nType5_5.png")}));
}

TEST_F(Numbers, EachDirectionLaysTheDigitsOutFromItsOwnOrigin)
{
    const float w = widthOf("nType9_1.png");
    const float h = frame("nType9_1.png")->originalSize().height;
    struct Case {
        Direction direction;
        std::vector<float> centres; // in the order the digits were added
    };
    // With digits of width w, the row starts at the origin, is centred on it, or runs left with
    // the first digit's centre on it. The last direction starts like the first but pulls each
    // further digit 9 points closer, so the third is shifted by 18.
    const Case cases[] = {
        {Direction::FromLeft, {w / 2, 3 * w / 2, 5 * w / 2}},
        {Direction::Centred, {-w, 0, w}},
        {Direction::FromRight, {0, -w, -2 * w}},
        {Direction::Overlapping, {w / 2, 3 * w / 2 - 9, 5 * w / 2 - 18}},
    };
    for (const Case& c : cases) {
        // Asking for twice the picture's height gives scale 2. The centres stay in unscaled points
        // because the scale sits on the number node.
        ZNMNumBase* number = ZNumberManager::createNumber(Style::Amount, "111", 2 * static_cast<int>(h), c.direction);
        EXPECT_EQ(centresOf(*number), c.centres) << static_cast<int>(c.direction);
        EXPECT_FLOAT_EQ(number->scale(), 2);
        // The overlap is not taken off the width.
        EXPECT_EQ(number->width(), static_cast<int>(static_cast<int>(3 * w) * 2.0f));
    }
    // A direction past the four known ones lays out nothing, and the width stays 0.
    ZNMNumBase* none = ZNumberManager::createNumber(Style::Amount, "111", 30, Direction{4});
    EXPECT_EQ(none->childCount(), 0u);
    EXPECT_EQ(none->width(), 0);
}

TEST_F(Numbers, ACharacterWithoutAFrameIsLeftOutAndSetNumberStartsAgain)
{
    ZNMNumBase* number = ZNumberManager::createNumber(Style::Rank, "1q2", 40, Direction::FromLeft);
    EXPECT_EQ(framesOf(*number), (std::vector<SpriteFrame*>{frame("nType17_1.png"), frame("nType17_2.png")}));
    // The skipped character leaves no gap: the second picture's centre is the first's full width
    // plus half its own.
    EXPECT_EQ(centresOf(*number)[1],
              widthOf("nType17_1.png") / 2 + widthOf("nType17_2.png") / 2 + widthOf("nType17_1.png") / 2);
    EXPECT_THAT(missing,
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr("nType17_q.png"))));
    missing.clear();
    number->setNumber(int64_t{7});
    EXPECT_EQ(framesOf(*number), std::vector<SpriteFrame*>{frame("nType17_7.png")});
}

TEST_F(Numbers, TheRollingCounterRollsFromTheUnitsAndSettlesOnItsValue)
{
    auto* counter = ZScrollNumber::create();
    counter->setPosition(200, 400);
    scene->addChild(counter);
    counter->startScroll(1203, {20, 30});
    ASSERT_EQ(counter->childCount(), 4u);
    // Columns are children in the order of their digits from the units up, so index 0 is the
    // units.
    auto column = [&](size_t i) { return dynamic_cast<ZScrollNumberBase*>(counter->children()[i].get()); };
    EXPECT_EQ(column(0)->state(), ZScrollNumberBase::State::Rolling);
    EXPECT_EQ(column(1)->state(), ZScrollNumberBase::State::NotStarted);
    EXPECT_FALSE(column(1)->digitSprite(0)->isVisible());

    int frames = 0;
    bool tensStartedLater = false;
    while (!counter->isStopped() && frames < 5000) {
        step();
        ++frames;
        // Looks at the second frame, when the units are rolling and the tens must still be
        // waiting.
        if (frames == 2)
            tensStartedLater = column(1)->state() == ZScrollNumberBase::State::NotStarted;
    }
    ASSERT_TRUE(counter->isStopped()) << "after " << frames << " frames";
    EXPECT_TRUE(tensStartedLater);
    EXPECT_GT(frames, 40);
    const int digits[] = {3, 0, 2, 1}; // units first
    const float cell = column(0)->cell().width;
    for (size_t i = 0; i < 4; ++i) {
        // A column has two zeros, pictures 0 and 10, and settles on number 10; the other digits
        // use the picture of their own number.
        const int shown = digits[i] == 0 ? 10 : digits[i];
        EXPECT_EQ(column(i)->digitSprite(shown)->position().y, 0) << i;
        // The number reads left to right from x = 0, the units rightmost.
        EXPECT_FLOAT_EQ(column(i)->position().x, (3 - static_cast<float>(i)) * cell) << i;
    }
    counter->startScroll(-5, {20, 30});
    // A negative value shows nothing, and the four columns of the earlier run are gone too.
    EXPECT_EQ(counter->childCount(), 0u);
}

TEST_F(Numbers, ZeroRollsThroughOnceAndStopsOnTheLowerZero)
{
    auto* counter = ZScrollNumber::create();
    scene->addChild(counter);
    counter->startScroll(0, {24, 36});
    auto* units = dynamic_cast<ZScrollNumberBase*>(counter->children()[0].get());
    // The lower zero starts below the window. It ends at 0, and the upper zero then stands as far
    // above as the lower one began below.
    const float firstY = units->digitSprite(10)->position().y;
    EXPECT_LT(firstY, 0);
    for (int frames = 0; frames < 500 && !counter->isStopped(); ++frames)
        step();
    EXPECT_TRUE(counter->isStopped());
    EXPECT_EQ(units->digitSprite(10)->position().y, 0);
    EXPECT_EQ(units->digitSprite(0)->position().y, -firstY);
}

TEST_F(Numbers, ARisingNumberFadesOutAndRemovesItselfAfterASecond)
{
    // The reference keeps the node alive after it removes itself, so its parent can still be read
    // at the end.
    const Ref<ZSpriteMoveLose> hit =
        ZSpriteMoveLose::create(int64_t{128}, Style::CriticalDamage, Direction::Centred, 48);
    hit->setPosition(300, 500);
    scene->addChild(hit);
    step(30);
    EXPECT_GT(hit->number()->position().y, 0);
    EXPECT_LT(hit->number()->opacity(), 255);
    // 30 + 35 = 65 frames, a little over a second at 60 frames a second.
    step(35);
    EXPECT_EQ(hit->parent(), nullptr);
}

TEST_F(Numbers, StarRowsAreCentredOrStartAtTheOrigin)
{
    const Size star{30, 30};
    // Three stars are asked for with a total of 1, and the total is raised to 3. The gap is 30 / 5
    // = 6, so centres lie 36 apart.
    ZStarUI* three = ZStarUI::create(ZStarUI::ZStarUIType::Centred, 3, star, ZStarUI::kFifthOfStar, 1);
    EXPECT_EQ(three->totalCount(), 3);
    EXPECT_FLOAT_EQ(three->gap(), 6);
    EXPECT_EQ(centresOf(*three), (std::vector<float>{-36, 0, 36}));
    EXPECT_EQ(framesOf(*three), (std::vector<SpriteFrame*>(3, frame("piStar1.png"))));

    // One lit star of two: 30 + 4 = 34 between centres, so they lie 17 either side of the origin.
    ZStarUI* two = ZStarUI::create(ZStarUI::ZStarUIType::Centred, 1, star, 4, 2);
    EXPECT_EQ(centresOf(*two), (std::vector<float>{-17, 17}));
    EXPECT_EQ(framesOf(*two), (std::vector<SpriteFrame*>{frame("piStar1.png"), frame("piStar2.png")}));
    two->ZStarSetNumber(2);
    EXPECT_EQ(framesOf(*two), (std::vector<SpriteFrame*>(2, frame("piStar1.png"))));

    // From the left, the first star's centre, not its edge, is on the origin.
    ZStarUI* left = ZStarUI::create(ZStarUI::ZStarUIType::FromLeft, 0, star, 0, 3);
    EXPECT_EQ(centresOf(*left), (std::vector<float>{0, 30, 60}));
    EXPECT_EQ(left->children()[0]->scaleX(), 30 / frame("piStar2.png")->originalSize().width);
    EXPECT_EQ(ZStarUI::create(ZStarUI::ZStarUIType{2}, 1, star, 0, 3)->childCount(), 0u);
}

TEST_F(Numbers, AMergedSpriteHoldsPlacedAndStretchedPictures)
{
    ZSpriteMerge* merged = ZSpriteMerge::spriteMerge();
    merged->addSprite(Sprite::createWithFrameName("piStar1.png"), {10, 20}, {88, 22});
    // A width of 0 leaves the horizontal scale at 1 instead of squeezing the picture to nothing.
    merged->addSprite(Sprite::createWithFrameName("piStar2.png"), {-5, 0}, {0, 99});
    merged->addText("x3", {40, 0}, 20, {255, 255, 0});
    ASSERT_EQ(merged->childCount(), 3u);
    EXPECT_FLOAT_EQ(merged->children()[0]->scaleX(), 2);
    EXPECT_FLOAT_EQ(merged->children()[0]->scaleY(), 0.5f);
    EXPECT_FLOAT_EQ(merged->children()[1]->scaleX(), 1);
    EXPECT_EQ(merged->children()[2]->color(), (Color{255, 255, 0}));
}

}
