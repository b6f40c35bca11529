// The value bars: every kind finds its pictures, shows the fraction it is given, is scaled to its size, and animates
// from what it shows.
#include "ZUtility/bars/ZScrollBarKinds.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "tests/ZUtility/ToolkitFixture.h"

#include <gmock/gmock.h>

namespace toolkittest {
namespace {

using Kind = ZScrollBarManager::EZSBRMScrollType;

// Bars are hung in the fixture's scene, where app.step() moves their animations on and
// app.screen() can show them.
class ValueBars : public ToolkitTest {
protected:
    // A null bar is handed back without being added, so a caller that relies on the bar has to
    // check it first.
    ZScrollBarBase* bar(Kind kind, float fraction = 0, engine::Size size = {200, 20})
    {
        ZScrollBarBase* made = ZScrollBarManager::instance()->createScrollBar(kind, fraction, size);
        if (made)
            scene->addChild(made);
        return made;
    }
};

TEST_F(ValueBars, EveryKindFindsItsPicturesAndFillsTheWayItsKindDoes)
{
    // The kinds are walked by number up to the count, so each entry within it has to name pictures
    // that the sample content holds.
    for (int k = 0; k < ZScrollBarManager::kKindCount; ++k) {
        SCOPED_TRACE(k);
        const auto kind = static_cast<Kind>(k);
        ZScrollBarBase* made = bar(kind, 0.25f);
        ASSERT_NE(made, nullptr);
        ASSERT_NE(made->fill(), nullptr);
        // Framed kinds carry a frame besides background and fill, which makes three children
        // instead of two.
        const bool framed = kind == Kind::Hp || kind == Kind::Pow || kind == Kind::Anger;
        EXPECT_EQ(made->childCount(), framed ? 3u : 2u);
        EXPECT_EQ(made->fill()->zOrder(), 1);
        EXPECT_EQ(made->fill()->kind(),
                  kind == Kind::Anger ? engine::ProgressBar::Kind::Vertical : engine::ProgressBar::Kind::Horizontal);
        // The world boss maps its fraction onto 6.5 to 93.5 percent of the fill, a span of 87, so
        // 0.25 gives 6.5 + 0.25 * 87 = 28.25. The other kinds show the plain 25.
        EXPECT_FLOAT_EQ(made->fill()->percentage(), kind == Kind::WorldBossHp ? 28.25f : 25);
        EXPECT_FLOAT_EQ(made->fill()->position().y, kind == Kind::WorldBossHp ? 3 : 0);
    }
    // createScrollBar() returns the base type, so the cast is what shows that these two kinds get
    // classes of their own.
    EXPECT_NE(dynamic_cast<ZWorldBossHp*>(bar(Kind::WorldBossHp)), nullptr);
    EXPECT_NE(dynamic_cast<ZBattleWinType*>(bar(Kind::BattleWin)), nullptr);
    // The frame that the battle-win bar asks for has a space before ".png"; the content has it as asked.
    EXPECT_EQ(ZScrollBarManager::lookOf(Kind::BattleWin).background, "bRoleInfoBarBg3 .png");
}

TEST_F(ValueBars, KindsOutsideTheTableGiveNoBar)
{
    // The kind is a number cast to the enum, so both ends need the check: one value past the table
    // and one before it give null.
    EXPECT_EQ(ZScrollBarManager::instance()->createScrollBar(static_cast<Kind>(18), 0, {10, 10}), nullptr);
    EXPECT_EQ(ZScrollBarManager::instance()->createScrollBar(static_cast<Kind>(-1), 0, {10, 10}), nullptr);
}

// One case: the fraction handed to the bar and the percentage its fill must then show.
struct Shown {
    Kind kind;
    float fraction;
    float percent;
};

TEST_F(ValueBars, FractionsAreHeldToTheBarAndTheWorldBossSpansTheMiddleOfItsFill)
{
    // Fractions are held to 0 to 1 before they are mapped. So 1.5 fills a plain bar to 100, while
    // the world boss given 2 stops at 6.5 + 87 = 93.5, and its 0.5 lands on 6.5 + 43.5 = 50.
    const Shown cases[] = {
        {Kind::TiLi, 1.5f, 100},       {Kind::TiLi, -0.2f, 0},        {Kind::TiLi, 0.37f, 37},
        {Kind::WorldBossHp, 0, 6.5f},  {Kind::WorldBossHp, 1, 93.5f}, {Kind::WorldBossHp, 2, 93.5f},
        {Kind::WorldBossHp, -1, 6.5f}, {Kind::WorldBossHp, 0.5f, 50}, {Kind::Anger, 0.6f, 60},
    };
    for (const auto& [kind, fraction, percent] : cases) {
        ZScrollBarBase* made = bar(kind, 0.5f);
        made->percentValue(fraction);
        EXPECT_NEAR(made->fill()->percentage(), percent, 1e-4) << kind << " at " << fraction;
    }
}

TEST_F(ValueBars, ABarIsScaledSoThatItsReferencePictureHasItsSize)
{
    // A framed kind is measured by its frame, the others by their background; the frame scales with the bar.
    for (Kind kind : {Kind::Hp, Kind::Exp}) {
        const auto& look = ZScrollBarManager::lookOf(kind);
        // The sheet must be in the cache before a sprite can be made from one of its frame names.
        ASSERT_TRUE(engine::FrameCache::instance().addSheet(look.sheet));
        engine::Sprite* reference =
            engine::Sprite::createWithFrameName(look.frame.empty() ? look.background : look.frame);
        ASSERT_NE(reference, nullptr);
        // Asking for twice the reference picture's size must give a scale of exactly 2 on both
        // axes, whatever size the picture has.
        const engine::Size twice = reference->contentSize() * 2;
        ZScrollBarBase* made = bar(kind, 0.5f, twice);
        EXPECT_FLOAT_EQ(made->scaleX(), 2);
        EXPECT_FLOAT_EQ(made->scaleY(), 2);
        EXPECT_EQ(made->contentSize(), twice);
    }
    // The axes scale independently: 600 at scale 2 and 12 at scale 0.5 mean a reference picture of
    // 300 by 24, so the bar is stretched and squeezed at once.
    ZScrollBarBase* squat = bar(Kind::Vip, 0, {600, 12});
    EXPECT_FLOAT_EQ(squat->scaleX(), 2);
    EXPECT_FLOAT_EQ(squat->scaleY(), 0.5f);
}

TEST_F(ValueBars, AnAnimationRunsFromWhatIsShownAndOnlyTheLastCallbackRuns)
{
    ZScrollBarBase* made = bar(Kind::Exp, 0.2f);
    auto* first = engine::make<Recorder>();
    auto* second = engine::make<Recorder>();
    // The recorders are read at the end, when the bar may have let go of them, so the test holds
    // its own references.
    const engine::Ref<Recorder> keep1 = first, keep2 = second;

    made->percentValue(0.8f, true, {first, &Recorder::record});
    EXPECT_FLOAT_EQ(made->fill()->percentage(), 20) << "an animation starts from what is shown";
    app.step(6); // 0.1 s: half way
    const float reached = made->fill()->percentage();
    // Half way from 20 to 80 is 50; the tolerance of 1 allows for the timing of single frames.
    EXPECT_NEAR(reached, 50, 1);

    // Starting a second run ends the first before it finishes, so the first recorder must stay
    // empty. The new run goes from about 50 down to 30 and is near 40 at half time.
    made->percentValue(0.3f, true, {second, &Recorder::record});
    app.step(6);
    EXPECT_NEAR(made->fill()->percentage(), (reached + 30) / 2, 1) << "the second run starts where the first was";
    // Six steps would complete the 0.2 s, and the seventh covers rounding in the summed frame
    // times.
    app.step(7);
    EXPECT_FLOAT_EQ(made->fill()->percentage(), 30);
    EXPECT_TRUE(first->calls.empty());
    ASSERT_EQ(second->calls.size(), 1u);
    EXPECT_EQ(second->calls[0], made->fill()) << "the callback receives the fill, not the bar";
    app.step(20);
    EXPECT_EQ(second->calls.size(), 1u);
}

TEST_F(ValueBars, ASetWithoutAnimationLeavesARunningOneAlone)
{
    ZScrollBarBase* made = bar(Kind::Update, 0);
    auto* done = engine::make<Recorder>();
    const engine::Ref<Recorder> keep = done;
    made->percentValue(1, true, {done, &Recorder::record});
    app.step(3);
    // The new value shows at once, but the running animation keeps its own start and goal. Its
    // next steps write over the 10, and it still ends at 100 and calls back once.
    made->percentValue(0.1f);
    EXPECT_FLOAT_EQ(made->fill()->percentage(), 10);
    // Together with the three steps above this makes 18, well past the 12 or so that a run of 0.2
    // s takes.
    app.step(15);
    EXPECT_FLOAT_EQ(made->fill()->percentage(), 100);
    EXPECT_EQ(done->calls.size(), 1u);
}

TEST_F(ValueBars, AnEmptyWorldBossBarShowsNoneOfItsFillAndAFullOneAllOfIt)
{
    // The bar shows 6.5 % of its fill picture when empty; that share of the picture must be clear, or a red sliver
    // shows at no HP.
    ZScrollBarBase* made = bar(Kind::WorldBossHp, 0, {500, 34});
    // Centring the bar on the screen makes the middle row of the image cut through the bar's
    // middle.
    const engine::Point middle = app.director().winSize().center();
    made->setPosition(middle);
    const auto redAlongTheMiddle = [&] {
        // A frame has to run first, or the image would still show the bar as it was before the
        // last percentValue().
        app.step();
        const engine::Image screen = app.screen();
        std::vector<int> red;
        const int row = screen.height / 2;
        for (int x = 0; x < screen.width; ++x) {
            const uint32_t p = screen.pixel(x, row);
            // A pixel packs red into its top byte, then green, then blue; the lowest byte is not
            // needed here.
            const int r = static_cast<int>(p >> 24), g = static_cast<int>(p >> 16 & 0xff),
                      b = static_cast<int>(p >> 8 & 0xff);
            // Red must be strong and at least 60 above both other channels, so white, grey and
            // dark pixels of the track and background do not count.
            if (r > 120 && r > g + 60 && r > b + 60)
                red.push_back(x);
        }
        return red;
    };
    EXPECT_THAT(redAlongTheMiddle(), ::testing::IsEmpty()) << "an empty bar shows some of its fill";

    made->percentValue(1);
    const std::vector<int> full = redAlongTheMiddle();
    // front() and back() below need at least one element.
    ASSERT_FALSE(full.empty());
    // Full, the fill spans the middle of the track, past four fifths of the bar's width.
    const float width = 500 * static_cast<float>(app.screen().width) / app.director().winSize().width;
    // width is the bar's 500 units converted to pixels of the image, which may differ in size from
    // the design. The fill's span of 87 percent leaves some room above the limit of 0.8.
    EXPECT_GT(static_cast<float>(full.back() - full.front()), width * 0.8f);
    app.shoot("toolkit", "world-boss-bar-full");
}

}
}
