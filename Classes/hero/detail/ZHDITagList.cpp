/*
 * Draws the tab bar of the hero detail screen and turns touches into page changes. build() stacks
 * a selected and an unselected picture for each tab, and the selection is kept nowhere else:
 * showTagType() switches their visibility and selectedTab() reads it back. A touch goes from
 * onTouchBegan() through moveOnTag(), which finds the tab, to onClickTag(), which asks the parent
 * screen to change the page. The parent also tells whether another player's hero is shown, in
 * which case the training tab can't be chosen.
 */
#include "hero/detail/ZHDITagList.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Visibility.h"
#include "hero/detail/ZHeroDetailInfo.h"

#include <cmath>

namespace {

constexpr ElementId kBar{115035};
constexpr int kFirstTab = 115036;
constexpr int kFirstPoint = 115041;
constexpr int kFirstText = 115048;
constexpr std::array<const char*, 5> kDown = {"hdiTagDownBg1.png", "hdiTagDownBg2.png", "hdiTagDownBg2.png",
                                              "hdiTagDownBg2.png", "hdiTagDownBg3.png"};
constexpr std::array<const char*, 5> kUp = {"hdiTagUpBg1.png", "hdiTagUpBg2.png", "hdiTagUpBg2.png", "hdiTagUpBg2.png",
                                            "hdiTagUpBg3.png"};
constexpr std::array<const char*, 5> kTexts = {"hdiTagPeiYangText.png", "hdiTagEquipText.png", "hdiTagSkillText.png",
                                               "hdiTagGroupText.png", "hdiTagDescribeText.png"};

ElementId nth(int first, int k)
{
    return ElementId{first + k};
}

}

ZHDITagList* ZHDITagList::create()
{
    auto* bar = engine::make<ZHDITagList>();
    bar->build();
    return bar;
}

void ZHDITagList::build()
{
    ui::place(*this, kBar);
    setContentSize(ui::size(kBar));
    // The loops add whole layers in turn, unselected, selected, texts and then points, so that a
    // tab's text and red point come after both of its pictures.
    for (int k = 0; k < kTabCount; ++k)
        unselected_[k] = ui::addSprite(*this, nth(kFirstTab, k), kDown[k], ui::Fit::Stretch);
    for (int k = 0; k < kTabCount; ++k)
        selected_[k] = ui::addSprite(*this, nth(kFirstTab, k), kUp[k], ui::Fit::Stretch);
    for (int k = 0; k < kTabCount; ++k)
        ui::addSprite(*this, nth(kFirstText, k), kTexts[k], ui::Fit::Stretch);
    for (int k = 0; k < kTabCount; ++k) {
        points_[k] = ui::addSprite(*this, nth(kFirstPoint, k), "hdiTagPoint.png", ui::Fit::Stretch);
        if (points_[k])
            points_[k]->setVisible(false);
    }
    showTagType(0);
}

// Depends on the parent, so it is false until the bar has been added to a detail screen, and also
// during build().
bool ZHDITagList::otherHeroScreen() const
{
    const auto* screen = dynamic_cast<const ZHeroDetailInfo*>(parent());
    return screen && screen->isOtherHero();
}

void ZHDITagList::onEnter()
{
    registerTouch(ui::kScreenPriority, true);
    Node::onEnter();
    // build() selected the first tab before the parent was known. On another player's hero that
    // choice is taken back here, which leaves selectedTab() at -1 until a tab is shown.
    if (otherHeroScreen() && selected_[0]) {
        selected_[0]->setVisible(false);
        if (unselected_[0])
            unselected_[0]->setVisible(true);
    }
}

void ZHDITagList::onExit()
{
    unregisterTouch();
    Node::onExit();
}

// A tab that is out of range or not allowed is ignored, and the previous selection stays.
void ZHDITagList::showTagType(int tab)
{
    if (tab < 0 || tab >= kTabCount || (tab == Equipment && !equipEnabled) || (tab == Training && otherHeroScreen()))
        return;
    for (int k = 0; k < kTabCount; ++k) {
        if (selected_[k])
            selected_[k]->setVisible(k == tab);
        if (unselected_[k])
            unselected_[k]->setVisible(k != tab);
    }
}

int ZHDITagList::selectedTab() const
{
    for (int k = 0; k < kTabCount; ++k)
        if (selected_[k] && selected_[k]->isVisible())
            return k;
    return -1;
}

int ZHDITagList::moveOnTag(const engine::Touch& touch)
{
    for (int k = 0; k < kTabCount; ++k) {
        // The selected picture serves for the hit test even while it is hidden, as both pictures
        // of a tab use the same element.
        engine::Sprite* tab = selected_[k];
        // Node space starts at the sprite's corner, while the test gets a point measured from its
        // centre: in a tab of 100 by 40, the point (70, 25) becomes (20, 5).
        if (tab && ZUtility::isClickRealSprite(
                       tab, tab->convertToNodeSpace(touch.location) -
                                engine::Point{tab->contentSize().width / 2, tab->contentSize().height / 2})) {
            showTagType(k);
            return k;
        }
    }
    return -1;
}

bool ZHDITagList::onTouchBegan(engine::Touch& touch)
{
    // The bar stays registered for touches while it is in the scene, so a bar hidden by itself or
    // by a parent has to turn them down here.
    if (!engine::isShownWithParents(*this))
        return false;
    const engine::Point local = convertToNodeSpace(touch.location);
    const engine::Size box = contentSize();
    // The point is measured from the bar's centre: a bar 600 wide takes x from -300 to 300.
    if (std::abs(local.x) > box.width / 2 || std::abs(local.y) > box.height / 2)
        return false;
    const int tab = moveOnTag(touch);
    // A touch inside the bar that hits no tab is not claimed.
    if (tab < 0)
        return false;
    onClickTag(tab);
    return true;
}

void ZHDITagList::onClickTag(int tab)
{
    // Leaves before the click sound, so a tab that can't be chosen stays silent.
    if (tab < 0 || tab >= kTabCount || (tab == Training && otherHeroScreen()))
        return;
    if (ZUtility::instance()->soundOn)
        engine::audio::playEffect("music/click_button.mp3");
    auto* screen = dynamic_cast<ZHeroDetailInfo*>(parent());
    if (screen && screen->tagListChange(tab))
        showTagType(tab);
}

// Calls for an unknown tab, or one whose point picture is missing, do nothing.
void ZHDITagList::tagPointState(int tab, bool on)
{
    if (tab >= 0 && tab < kTabCount && points_[tab])
        points_[tab]->setVisible(on);
}

bool ZHDITagList::isPointShown(int tab) const
{
    return tab >= 0 && tab < kTabCount && points_[tab] && points_[tab]->isVisible();
}
