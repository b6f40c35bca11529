// Draws every standard button and every widget of the toolkit as a player would see them, and leaves the pictures
// in build/shots/toolkit/ to be looked at.
#include "WidgetFixture.h"

#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonFromSprite.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "ZUtility/widgets/numbers/ZScrollNumber.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "ZUtility/widgets/tabs/ZTitleBox.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "ZUtility/widgets/text/ZStrokeLabelTTF.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"

namespace {

using namespace engine;
using widgettest::DrawnWidgetTest;
using widgettest::kCentre;

// Draws pages of buttons and widgets on the fixture's scene and saves each as a picture for a
// person to judge. Nothing compares pixels: a test fails when a screenshot can't be saved, when
// the fixture's teardown finds content reported missing, or when the one counter check at the end
// does not hold. The button pages share one scene, so each is built by clearing it, putting the
// backdrop back, adding the buttons and captions, and then shooting before the next page clears it
// again. The backdrop sits at order -10 and captions at 5, with the widgets between them.
class Showcase : public DrawnWidgetTest {
protected:
    void SetUp() override
    {
        DrawnWidgetTest::SetUp();
        // The sheet has to be loaded before the backdrop is made, since its sprite is looked up by
        // frame name.
        ZSpriteManager::instance()->addPlistFile("pic/backdrops.plist", false);
        backdrop();
    }

    void backdrop()
    {
        Sprite* sky = Sprite::createWithFrameName("bgDusk.png");
        sky->setPosition(kCentre);
        scene->addChild(sky, -10);
    }

    void newPage()
    {
        // This takes the backdrop away with everything else, which is why it is added again
        // straight after.
        scene->removeAllChildren();
        backdrop();
    }

    Label* caption(std::string_view text, Point at, float size = 18, Color colour = kWhite)
    {
        auto* label = Label::create(text, ui::kFont, size);
        label->enableShadow({1, -1}, kBlack, 200);
        label->setColor(colour);
        label->setPosition(at);
        scene->addChild(label, 5);
        return label;
    }

    /// One page of standard buttons, each at the size of its own background, with its type above it.
    void buttonPage(int32_t first, int32_t last)
    {
        newPage();
        constexpr int kColumns = 3;
        constexpr float kCellWidth = 640.0f / kColumns;
        constexpr float kCellHeight = 86;
        for (int32_t type = first; type <= last; ++type) {
            const int slot = type - first;
            const int line = slot / kColumns;
            const Point centre(kCellWidth * (static_cast<float>(slot % kColumns) + 0.5f),
                               960 - 36 - kCellHeight * (static_cast<float>(line) + 0.5f));
            const ZStandardButton* row = ZButtonManager::standardButton(ButtonType{type});
            // Both the row and the cached frame are dereferenced at once, so every type in the
            // range needs a row and a background that is already loaded.
            Size size = FrameCache::instance().peek(row->backgroundFrame())->originalSize();
            // Shrinks the button to fit the cell less its margins, about 197 by 64, with one
            // factor for both sides so that its shape is kept. A 200 by 128 background gets min(1,
            // 0.99, 0.5) = 0.5 and is drawn at 100 by 64. The 1 in the list keeps small
            // backgrounds from being enlarged.
            const float fit = std::min({1.0f, (kCellWidth - 16) / size.width, (kCellHeight - 22) / size.height});
            size = size * fit;
            // The button goes 8 below the cell's centre to leave room for its number, which is
            // placed 31 above the centre.
            scene->addChild(
                ZButtonManager::createButton(ButtonType{type}, centre - Point(0, 8), size, {}, ui::kScreenPriority));
            caption(fmt::format("{}", type), centre + Point(-kCellWidth / 2 + 16, kCellHeight / 2 - 12), 14,
                    {255, 226, 140});
        }
        caption(fmt::format("Standard buttons {} to {}", first, last), {320, 940}, 22);
    }
};

TEST_F(Showcase, EveryStandardButton)
{
    // Both ends are included. Each range holds 33 types, which is 11 lines of three, and the next
    // begins where the last one ended, so types 0 to 131 are drawn once each.
    const std::pair<int32_t, int32_t> pages[] = {{0, 32}, {33, 65}, {66, 98}, {99, 131}};
    for (size_t i = 0; i < std::size(pages); ++i) {
        buttonPage(pages[i].first, pages[i].second);
        // The picture has to be taken before the next turn of the loop clears the scene. Names
        // count from 1, so the pages become buttons-1 to buttons-4.
        shoot(fmt::format("buttons-{}", i + 1));
    }
}

TEST_F(Showcase, TabsTitleTextAndInput)
{
    auto* title = ZTitleBox::create();
    title->setPosition(kCentre);
    title->setTitleString("Hero Center");
    title->setLeftButton(1, {});
    title->setRightBtton(1, {});
    scene->addChild(title);

    ZTagList* tabs = ZTagList::create(ZTagList::ETLType::Standard);
    // Borrows the caption pictures of standard buttons as tab texts. No callbacks are given, as
    // this test sends no touches.
    for (ButtonType text : {ButtonType::TitleShop, ButtonType::DrawOnce, ButtonType::Vip, ButtonType::RechargeSmall})
        tabs->addTagItem(Sprite::createWithFrameName("piGreyBg3.png"), Sprite::createWithFrameName("piLightBg3.png"),
                         Sprite::createWithFrameName(ZButtonManager::standardButton(text)->captionFrame()));
    tabs->setPosition(kCentre + ZUIPositionManager::instance()->getLocalPoint(167013));
    scene->addChild(tabs);
    // Has to follow the adding of the tabs, because an index without a tab changes nothing. It
    // selects the second tab, so the picture shows a lit tab between unlit ones.
    tabs->showTagIndex(1);

    auto* plate = NineSlice::create("panelTop.png", {24, 24, 24, 24});
    plate->setContentSize({600, 300});
    plate->setPosition(320, 560);
    scene->addChild(plate);
    auto* story = ZRichText::create(24, {560, 280}, false, kBlack);
    story->setPosition(40, 690);
    scene->addChild(story);
    // A bracketed run names its colour before the comma and its text after it. The doubled
    // backslash hands the box a backslash and an n, not a real line break, and leaves it to the
    // box to break the line.
    story->addStringWithColor("The [0XFFFFD24A,Azure Knight] joins your team!\\nWin [0XFF7CFC7C,3 dungeon battles] "
                              "to earn a [0XFFFF7A7A,chest].");
    // Strings are appended to what the box already holds, so this one and the next open with a
    // break to start on a line of their own.
    story->addString("\\nText wraps by character at the edge of the box,\\nso long texts are broken by hand.",
                     {200, 210, 230});
    story->addString("\\n英雄集结，冒险开始！", {255, 240, 200});
    auto* outlined = ZRichText::create(28, {560, 60}, true, {90, 30, 10});
    outlined->setPosition(40, 470);
    scene->addChild(outlined);
    // Two calls without a break between them put runs of different colours on the same line.
    outlined->addString("Outlined ", {255, 220, 120});
    outlined->addString("rich text", {255, 255, 255});

    const std::pair<const char*, Color> values[] = {
        {"48200", {255, 226, 110}}, {"Lv. 12", {255, 255, 255}}, {"9150", {140, 220, 255}}};
    for (size_t i = 0; i < std::size(values); ++i) {
        auto* value = ZStrokeLabelTTF::create(values[i].first, ui::kFont, 30, 2, {40, 20, 60}, TextAlign::Center,
                                              VerticalAlign::Top);
        value->setColor(values[i].second);
        // The three values stand at x 120, 320 and 520, even about the middle of the 640 wide
        // screen.
        value->setPosition(120 + 200 * static_cast<float>(i), 380);
        scene->addChild(value);
    }

    // This box stays empty so that its placeholder shows, while the one below it is given text.
    ZEditBox* name = ZEditBox::create({400, 56}, NineSlice::create("pillCounter.png"));
    name->setFont(ui::kFont, 24);
    name->setPlaceholder("Type a hero's name");
    name->setPlaceholderFontColor({170, 170, 200});
    name->setPosition(320, 300);
    scene->addChild(name);
    ZEditBox* code = ZEditBox::create({400, 56}, NineSlice::create("pillCounter.png"));
    code->setFont(ui::kFont, 24);
    code->setText("GIFT-2024");
    code->setPosition(320, 230);
    scene->addChild(code);

    // The same type and size as the button beside it, so the pair differs only in being disabled.
    ZButton* disabled = ZButtonManager::createButton(ButtonType::Sweep, {120, 140}, {140, 60}, {}, ui::kScreenPriority);
    disabled->setIsCanClick(false);
    scene->addChild(disabled);
    caption("disabled", {120, 96});
    scene->addChild(ZButtonManager::createButton(ButtonType::Sweep, {320, 140}, {140, 60}, {}, ui::kScreenPriority));
    caption("normal", {320, 96});
    auto* friendButton =
        ZButtonFromSprite::create({520, 140}, {120, 80}, Sprite::createWithFrameName("pbButtonBg22.png"), {},
                                  Sprite::createWithFrameName("pbButtonBg23.png"), {},
                                  Sprite::createWithFrameName("pbButtonBg7.png"), {}, nullptr, {}, {});
    scene->addChild(friendButton);
    caption("pictures", {520, 96});
    // Goes from no star lit to three lit, at x 80, 240, 400 and 560.
    for (int lit = 0; lit <= 3; ++lit) {
        auto* stars = ZStarUI::create(ZStarUI::ZStarUIType::Centred, lit, {34, 34}, ZStarUI::kFifthOfStar, 3);
        stars->setPosition(80 + 160 * static_cast<float>(lit), 40);
        scene->addChild(stars);
    }
    shoot("widgets");
}

TEST_F(Showcase, DigitStylesAndTheRollingCounter)
{
    // The entry at index i is drawn in style i, so this list and the loop's bound of 19 have to
    // change together.
    static const char* const kSamples[] = {"2/3", "-1280", "4096", "356",  "-875",  "12580", "12",
                                           "3",   "x250",  "7788", "15",   "12/20", "2048",  "6120",
                                           "l7",  "v8",    "-42",  "9999", "28"};
    for (int style = 0; style < 19; ++style) {
        // Styles 0 to 9 go down the left column and the rest down the right. Style 13 lands at x
        // 360 and y 900 - 70 * 3 = 690.
        const Point at(style < 10 ? 40 : 360, 900 - 70 * static_cast<float>(style % 10));
        caption(fmt::format("{}", style), at + Point(-20, 0), 16, {255, 226, 140});
        auto* digits = ZNumberManager::createNumber(ZNMNumBase::ENMNBType{style}, kSamples[style], 40,
                                                    ZNMNumBase::ENMNBDirection::FromLeft);
        digits->setPosition(at);
        scene->addChild(digits);
    }
    auto* power = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::CombatPower, "m23450", 34,
                                               ZNMNumBase::ENMNBDirection::Centred);
    power->setPosition(480, 200);
    scene->addChild(power);

    auto* settled = ZScrollNumber::create();
    settled->setPosition(60, 120);
    scene->addChild(settled);
    settled->startScroll(98765, {26, 40});
    auto* rolling = ZScrollNumber::create();
    rolling->setPosition(60, 50);
    scene->addChild(rolling);
    // Runs frames until the first counter comes to rest. The limit of 2000 frames, about 33
    // seconds of scene time, ends the loop if it never does, and the expectation at the end then
    // fails.
    for (int frame = 0; frame < 2000 && !settled->isStopped(); ++frame)
        step();
    // Started only now, because the loop above would have run this counter too. Twenty frames are
    // a third of a second, which catches it on its way.
    rolling->startScroll(4321, {26, 40});
    step(20);
    caption("settled", {300, 120});
    caption("rolling", {300, 50});
    shoot("digits");
    EXPECT_TRUE(settled->isStopped());
}

}
