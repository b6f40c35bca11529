// Buttons through the real touch dispatcher: press looks, callbacks, what claims a touch and what lets it through,
// click sounds, and the standard buttons of the push-button sheet.
#include "WidgetFixture.h"

#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonFromSprite.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/tabs/ZTagButton.h"
#include "ZUtility/widgets/tabs/ZTitleBox.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

using namespace engine;
using widgettest::kCentre;
using widgettest::WidgetTest;

/// A screen whose buttons call it; it may remove itself from inside the callback.
class Screen : public Node {
public:
    void pressed(Node* sender)
    {
        // Recorded before the screen leaves, so the press counts in both cases. The list holds
        // plain pointers that keep no button alive; compare them, but don't follow them once the
        // screen is gone.
        senders.push_back(sender);
        if (leaveOnPress)
            removeFromParent();
    }
    std::vector<Node*> senders;
    bool leaveOnPress = false;
};

/// Claims whatever reaches it, below every widget.
class Floor : public Node {
public:
    bool onTouchBegan(Touch&) override
    {
        // Counts the touches that nothing above has claimed, which is how the tests tell a touch
        // let through from one that was swallowed.
        ++reached;
        return true;
    }
    int reached = 0;
};

// Puts a screen for the buttons and a claiming floor into one scene. A tap therefore ends in one
// of two places a test can read: the screen's list of senders or the floor's counter. A tap that
// changes neither was swallowed without a callback.
class Buttons : public WidgetTest {
protected:
    Buttons()
    {
        screen = make<Screen>();
        scene->addChild(screen);
        floor = make<Floor>();
        scene->addChild(floor);
        floor->registerTouch(0, true);
    }

    // Makes an Ok button of 180 by 66, so it reaches 90 points sideways and 33 up and down from
    // its centre; the offsets in the tests are chosen against these halves. It becomes a child of
    // the screen, so hiding or removing the screen takes the button with it.
    ZButton* button(Point at, int priority = ui::kScreenPriority)
    {
        auto* made =
            ZButtonManager::createButton(ButtonType::Ok, at, {180, 66}, {screen.get(), &Screen::pressed}, priority);
        screen->addChild(made);
        return made;
    }

    // True only when background and caption are both tinted, so a false result also covers a
    // button with just one of them grey. Both pictures are dereferenced: use it only on buttons
    // that have a caption.
    static bool grey(const ZButton& b)
    {
        return b.background()->color() == kPressedGrey && b.overlay()->color() == kPressedGrey;
    }

    Ref<Screen> screen;
    Ref<Floor> floor;
};

TEST_F(Buttons, APressTurnsGreyFollowsTheFingerAndCallsOnlyWhenItEndsOnTheButton)
{
    ZButton* ok = button(kCentre);
    touches().began(1, kCentre);
    EXPECT_TRUE(grey(*ok));
    // 200 is beyond the half width of 90, so the press look goes. The touch still belongs to the
    // button, and coming back to (10, 5) turns it grey again.
    touches().moved(1, kCentre + Point(200, 0));
    EXPECT_FALSE(grey(*ok));
    touches().moved(1, kCentre + Point(10, 5));
    EXPECT_TRUE(grey(*ok));
    touches().ended(1, kCentre + Point(10, 5));
    EXPECT_FALSE(grey(*ok));
    EXPECT_EQ(screen->senders, std::vector<Node*>{ok});

    touches().began(2, kCentre);
    touches().moved(2, kCentre + Point(0, 100));
    // Released 100 above the centre, outside the half height of 33, so the list keeps its single
    // sender from the first touch.
    touches().ended(2, kCentre + Point(0, 100));
    EXPECT_FALSE(grey(*ok));
    EXPECT_EQ(screen->senders.size(), 1u);
    // Neither touch reached the floor, not even while the finger was off the button: a claimed
    // touch stays claimed until it ends.
    EXPECT_EQ(floor->reached, 0);
}

TEST_F(Buttons, TheEdgeADisabledButtonAndAHiddenParentLetTheTouchThrough)
{
    ZButton* ok = button(kCentre);
    tap(kCentre + Point(90, 0)); // exactly on the right edge
    EXPECT_EQ(floor->reached, 1);
    // One point inside both edges (89 of 90, 32 of 33). The floor's count stays at 1 because the
    // button took this tap.
    tap(kCentre + Point(89, 32));
    EXPECT_EQ(floor->reached, 1);

    ok->setIsCanClick(false);
    EXPECT_TRUE(grey(*ok));
    tap(kCentre);
    EXPECT_EQ(floor->reached, 2);
    // Enabled again so that the next tap can fall through for one reason alone, the hidden parent.
    ok->setIsCanClick(true);

    screen->setVisible(false);
    tap(kCentre);
    EXPECT_EQ(floor->reached, 3);
    // The single sender comes from the tap at (89, 32); the three taps that reached the floor
    // called nothing.
    EXPECT_EQ(screen->senders.size(), 1u);
}

TEST_F(Buttons, AButtonUnderAPopupDoesNotFire)
{
    button(kCentre);
    ZButton* popupOk = button(kCentre + Point(20, 0), ui::kDialogPriority);
    // The centres are 20 apart and the buttons 180 wide, so this point lies on both. Exactly one
    // sender shows that the touch stops at the button with the dialog priority.
    tap(kCentre + Point(10, 0));
    EXPECT_EQ(screen->senders, std::vector<Node*>{popupOk});
}

TEST_F(Buttons, AButtonMayRemoveItsScreenInsideItsCallback)
{
    ZButton* ok = button(kCentre);
    // A weak pointer, so that watching the button does not itself keep it alive.
    const Weak<ZButton> watched = ok;
    screen->leaveOnPress = true;
    tap(kCentre);
    EXPECT_EQ(screen->senders.size(), 1u);
    EXPECT_EQ(screen->parent(), nullptr);
    // The fixture's reference still holds the screen, and with it the button, at this point. The
    // dispatcher must drop the button when it leaves the scene, not when it is destroyed.
    EXPECT_FALSE(touches().contains(ok));
    // Gives up the fixture's hold on the screen; the frame stepped next has to pass before the
    // weak pointer is expected to be empty.
    screen = nullptr;
    step();
    EXPECT_EQ(watched.get(), nullptr);
    tap(kCentre);
    // The first tap went to the button, so this is the floor's first touch.
    EXPECT_EQ(floor->reached, 1);
}

TEST_F(Buttons, ClickSoundsFollowTheEffectSwitches)
{
    struct Case {
        int soundOn, battleSoundOn;
        bool battleClick, normalClickSound;
        int kind;
        const char* sound;
    };
    // An ordinary click needs the sound switch; its kind then picks the sound, with none for kind
    // 2, and a cleared normal flag gives the refusal sound whatever the kind. A battle click needs
    // both switches and ignores kind and flag: the fifth row has kind 1 and a cleared flag and
    // still gives the button sound.
    const Case cases[] = {
        {1, 1, false, true, 0, ZClickSound::kButton},
        {1, 1, false, true, 1, ZClickSound::kBack},
        {1, 1, false, true, 2, nullptr},
        {1, 1, false, false, 1, ZClickSound::kRefused},
        {1, 1, true, false, 1, ZClickSound::kButton},
        {1, 0, true, true, 0, nullptr},
        {0, 1, false, true, 0, nullptr},
        {0, 1, false, false, 0, nullptr},
        {0, 1, true, true, 0, nullptr},
    };
    ZButton* ok = button(kCentre);
    // Each row sets all five inputs, so one button serves them all and no row depends on the one
    // before.
    for (const Case& c : cases) {
        ZUtility::instance()->soundOn = c.soundOn;
        ZUtility::instance()->battleSoundOn = c.battleSoundOn;
        ok->battleClick = c.battleClick;
        ok->normalClickSound = c.normalClickSound;
        ok->clickSoundKind = c.kind;
        EXPECT_STREQ(ok->clickSound(), c.sound)
            << c.soundOn << c.battleSoundOn << c.battleClick << c.normalClickSound << c.kind;
    }
}

TEST_F(Buttons, EveryStandardButtonHasItsBackgroundAndItsCaptionInsideIt)
{
    for (int32_t type = 0; type < kStandardButtonCount; ++type) {
        const ZStandardButton* row = ZButtonManager::standardButton(ButtonType{type});
        ASSERT_NE(row, nullptr);
        ZButton* made = ZButtonManager::createButton(ButtonType{type}, {}, {180, 66}, {}, ui::kScreenPriority);
        ASSERT_NE(made->background(), nullptr) << type;
        // Compares frame pointers from the shared cache, so the button must show the very picture
        // its row names and not merely one of equal size.
        EXPECT_EQ(made->background()->displayFrame(), FrameCache::instance().peek(row->backgroundFrame())) << type;
        // A row without a caption must give a button without an overlay, and there is then no
        // caption box to check.
        if (!row->caption) {
            EXPECT_EQ(made->overlay(), nullptr) << type;
            continue;
        }
        auto* caption = dynamic_cast<Sprite*>(made->overlay());
        ASSERT_NE(caption, nullptr) << type;
        EXPECT_EQ(caption->displayFrame(), FrameCache::instance().peek(row->captionFrame())) << type;
        // In the background's own size, the caption lies wholly on the button.
        const Size button = made->background()->contentSize();
        const Rect captionBox = Rect::around(caption->position(), caption->contentSize());
        // Both boxes are centred on the button's origin or offset from it and have upright sides,
        // so the lower left and upper right corners are enough to prove the whole caption lies
        // inside.
        EXPECT_TRUE(
            Rect::around({}, button).contains(captionBox.origin) &&
            Rect::around({}, button).contains(captionBox.origin + Point(captionBox.size.width, captionBox.size.height)))
            << type << " " << row->captionFrame() << " on " << row->backgroundFrame();
    }
    // The loop compares buttons with the same table they are built from, so it would also pass if
    // rows had moved. These fixed values pin two rows to their type numbers.
    const ZStandardButton* salvage = ZButtonManager::standardButton(ButtonType{80});
    EXPECT_EQ(salvage->backgroundFrame(), "pbButtonBg27.png");
    EXPECT_EQ(salvage->captionFrame(), "pbButtonText20.png");
    EXPECT_EQ(salvage->captionPlace, 178048);
    EXPECT_EQ(ZButtonManager::standardButton(ButtonType{26})->captionPlace, 178056);
}

TEST_F(Buttons, AStandardButtonIsStretchedToItsSizeAndATypeOutsideTheTableHasNoPictures)
{
    ZButton* wide = ZButtonManager::createButton(ButtonType::Ok, kCentre, {360, 99}, {}, ui::kScreenPriority);
    // The background picture is 180 by 66, so 360 / 180 = 2 and 99 / 66 = 1.5. The caption takes 2
    // both ways, which keeps its letters in proportion.
    EXPECT_FLOAT_EQ(wide->background()->scaleX(), 2);
    EXPECT_FLOAT_EQ(wide->background()->scaleY(), 1.5f);
    EXPECT_FLOAT_EQ(wide->overlay()->scaleX(), 2);
    EXPECT_FLOAT_EQ(wide->overlay()->scaleY(), 2);

    ZButton* close = ZButtonManager::createButton(ButtonType::CloseDialog, kCentre, {64, 64}, {}, ui::kScreenPriority);
    EXPECT_NE(close->background(), nullptr);
    // This type has a background but no caption, so code that reads the overlay must allow for
    // null.
    EXPECT_EQ(close->overlay(), nullptr);

    EXPECT_EQ(ZButtonManager::standardButton(ButtonType{132}), nullptr);
    ZButton* bare = ZButtonManager::createButton(ButtonType{132}, kCentre, {100, 50}, {screen.get(), &Screen::pressed},
                                                 ui::kScreenPriority);
    screen->addChild(bare);
    // An unknown type still yields a working button: it has no pictures, but its rectangle of 100
    // by 50 takes the tap at (40, 20) and calls back.
    EXPECT_EQ(bare->childCount(), 0u);
    tap(kCentre + Point(40, 20));
    EXPECT_EQ(screen->senders, std::vector<Node*>{bare});
}

TEST_F(Buttons, AButtonOfPicturesSwapsThemAndCallsBeforeItLooksNormalAgain)
{
    auto sprite = [](const char* frame) { return Sprite::createWithFrameName(frame); };
    // The normal picture is 180 wide: the button node is scaled by 90 / 180, and its rectangle of 90 x 33 in its
    // own points covers only 45 x 16.5 on the screen.
    auto* friendButton = ZButtonFromSprite::create(kCentre, {90, 33}, sprite("pbButtonBg27.png"), {},
                                                   sprite("pbButtonBg25.png"), {}, sprite("pbButtonBg7.png"), {},
                                                   sprite("pbButtonText1.png"), {}, {screen.get(), &Screen::pressed});
    screen->addChild(friendButton);
    EXPECT_TRUE(friendButton->normalSprite()->isVisible());
    EXPECT_FALSE(friendButton->pressedSprite()->isVisible());
    EXPECT_FALSE(friendButton->disabledSprite()->isVisible());

    // Half of 45 is 22.5, so a tap 30 to the side misses and reaches the floor, while the touch at
    // 20 below hits.
    tap(kCentre + Point(30, 0));
    EXPECT_EQ(floor->reached, 1);
    touches().began(2, kCentre + Point(20, 0));
    EXPECT_FALSE(friendButton->normalSprite()->isVisible());
    EXPECT_TRUE(friendButton->pressedSprite()->isVisible());
    touches().moved(2, kCentre + Point(100, 0));
    EXPECT_TRUE(friendButton->normalSprite()->isVisible());
    touches().moved(2, kCentre);
    EXPECT_TRUE(friendButton->pressedSprite()->isVisible());
    touches().ended(2, kCentre);
    EXPECT_EQ(screen->senders, std::vector<Node*>{friendButton});
    EXPECT_TRUE(friendButton->normalSprite()->isVisible());
    EXPECT_FALSE(friendButton->pressedSprite()->isVisible());

    friendButton->setIsCanClick(false);
    // Disabling swaps in the third picture instead of tinting, and the tap that follows goes
    // through to the floor.
    EXPECT_FALSE(friendButton->normalSprite()->isVisible());
    EXPECT_TRUE(friendButton->disabledSprite()->isVisible());
    tap(kCentre);
    EXPECT_EQ(floor->reached, 2);
}

TEST_F(Buttons, ASingleTabSelectsItselfOnceAndSwallowsEveryTouchOnIt)
{
    auto* tab = ZTagButton::create(kCentre, {150, 58}, Sprite::createWithFrameName("piLightBg3.png"),
                                   Sprite::createWithFrameName("pbButtonText1.png"), {screen.get(), &Screen::pressed});
    screen->addChild(tab);
    EXPECT_FALSE(tab->isSelect());
    EXPECT_EQ(tab->overlay()->color(), kPressedGrey);
    tap(kCentre);
    // The tab is already selected, so this tap makes no second call, yet it is still claimed: the
    // floor's count stays at 0.
    tap(kCentre);
    EXPECT_TRUE(tab->isSelect());
    EXPECT_EQ(screen->senders, std::vector<Node*>{tab});
    EXPECT_EQ(floor->reached, 0);
    tab->setIsSelect(false);
    // 150 / 2 = 75 is exactly the right edge, which already counts as outside.
    tap(kCentre + Point(75, 0));
    EXPECT_EQ(floor->reached, 1);
}

TEST_F(Buttons, TheTitleBarPutsTheBackButtonLeftAndItsKindsOfButtonRight)
{
    auto* title = ZTitleBox::create();
    title->setPosition(kCentre);
    screen->addChild(title);
    EXPECT_EQ(title->titleString(), "||||||");
    title->setTitleString("Heroes");
    EXPECT_EQ(title->titleLabel()->string(), "Heroes");

    title->setLeftButton(1, {screen.get(), &Screen::pressed});
    ASSERT_NE(title->leftButton(), nullptr);
    // At the top left of the screen, level with the title.
    const Point back = title->leftButton()->convertToWorldSpace({});
    EXPECT_LT(back.x, 160);
    EXPECT_GT(back.y, 860);
    // The label's own origin is not its middle, so its centre is converted to world space before
    // the heights are compared.
    EXPECT_EQ(back.y, title->titleLabel()->convertToWorldSpace(title->titleLabel()->contentSize().center()).y);
    EXPECT_EQ(title->leftButton()->clickSoundKind, 1);
    EXPECT_EQ(title->leftButton()->background()->displayFrame(), FrameCache::instance().peek("pbButtonBg21.png"));
    // The button's origin is its centre, so its world position is a point that hits it.
    tap(title->leftButton()->convertToWorldSpace({}));
    EXPECT_EQ(screen->senders, std::vector<Node*>{title->leftButton()});
    // Kind 2 has no left button: the call removes the one that was there and puts nothing in its
    // place.
    title->setLeftButton(2, {});
    EXPECT_EQ(title->leftButton(), nullptr);

    // Pairs of right-button kind and standard button type. The types don't follow from the kinds
    // by a fixed offset (3 gives 50, 5 gives 51, 6 gives 53), so each pair is listed.
    const std::pair<int, int> kinds[] = {{1, 48}, {2, 49}, {3, 50}, {5, 51}, {6, 53},
                                         {7, 54}, {8, 55}, {9, 56}, {10, 57}};
    for (const auto& [kind, type] : kinds) {
        title->setRightBtton(kind, {});
        ASSERT_NE(title->rightButton(), nullptr) << kind;
        // The nine kinds share one background, so it is the caption that tells them apart.
        EXPECT_EQ(title->rightButton()->background()->displayFrame(), FrameCache::instance().peek("pbButtonBg16.png"));
        EXPECT_EQ(dynamic_cast<Sprite*>(title->rightButton()->overlay())->displayFrame(),
                  FrameCache::instance().peek(ZButtonManager::standardButton(ButtonType{type})->captionFrame()));
    }
    title->setRightBtton(4, {});
    EXPECT_EQ(title->rightButton(), nullptr);
    // Buttons were replaced and cleared many times above; a count of 2 shows that none of the old
    // ones stayed behind as a child.
    EXPECT_EQ(title->childCount(), 2u);
}

}
