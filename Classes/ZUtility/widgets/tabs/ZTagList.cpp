/*
 * Lays a row of tabs out from a table of layouts and shows one of them as selected. The selection
 * is not stored: a tab is selected when its normal picture is hidden, which showTab sets and
 * selectedIndex and onTouchBegan read. A touch is matched to a tab by position and goes through
 * onClickTagIndex, which switches the look first and then runs that tab's callback. Pictures,
 * captions and callbacks sit in parallel lists under one index.
 */
#include "ZUtility/widgets/tabs/ZTagList.h"

#include "ZUtility/ui/ZPlace.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/widget/Visibility.h"

#include <array>

namespace {

struct Layout {
    ElementId firstTab;
    ElementId secondTab;
    ElementId bar;
    ElementId divider;
    const char* dividerFrame;
};

// By layout type; types 0 and 1 are the same.
constexpr std::array<Layout, 5> kLayouts{{
    {ElementId{167002}, ElementId{167003}, ElementId{167001}, ElementId{167004}, "piFengGeBar.png"},
    {ElementId{167002}, ElementId{167003}, ElementId{167001}, ElementId{167004}, "piFengGeBar.png"},
    {ElementId{167006}, ElementId{167007}, ElementId{167005}, ElementId{167008}, "piFengGeBar.png"},
    {ElementId{167010}, ElementId{167011}, ElementId{167009}, ElementId{167012}, "piFengGeBar.png"},
    {ElementId{167014}, ElementId{167015}, ElementId{167013}, ElementId{167016}, "piFengGeBar2.png"},
}};

// Above the tab pictures at 0 and the captions at 1, so the divider covers the edges of both.
constexpr int kDividerZ = 100;

// Stretches a node to the given size by its own unscaled size; a node with an empty side keeps its
// scale, as there is nothing to divide by.
void scaleTo(engine::Node& node, engine::Size size)
{
    const engine::Size own = node.contentSize();
    if (own.width > 0 && own.height > 0) {
        node.setScaleX(size.width / own.width);
        node.setScaleY(size.height / own.height);
    }
}

}

ZTagList* ZTagList::create(ETLType type)
{
    auto* bar = engine::make<ZTagList>();
    return bar->init(type) ? bar : nullptr;
}

bool ZTagList::init(ETLType type)
{
    const auto index = static_cast<int32_t>(type);
    // An enum value can be cast from any number, so the range is checked before it indexes the
    // table; create turns the refusal into null.
    if (index < 0 || index >= static_cast<int32_t>(kLayouts.size()))
        return false;
    type_ = type;
    const Layout& layout = kLayouts[static_cast<size_t>(index)];
    firstPlace_ = ui::point(layout.firstTab);
    tabSize_ = ui::size(layout.firstTab);
    // The distance between the first two layout places serves for the whole row: with places at x
    // -200 and -50 the step is 150, and a third tab lands at 100.
    step_ = ui::point(layout.secondTab).x - firstPlace_.x;
    setContentSize(ui::size(layout.bar));
    ui::addSprite(*this, layout.divider, layout.dividerFrame, ui::Fit::Stretch, kDividerZ);
    return true;
}

void ZTagList::addTagItem(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* text,
                          ZSenderCallback callback)
{
    if (!normal || !selected || !text) {
        engine::logError("ZTagList::addTagItem: a tab needs its normal, selected and text pictures");
        return;
    }
    const engine::Point place = normals_.empty() ? firstPlace_ : normals_.back()->position() + engine::Point(step_, 0);
    for (engine::Sprite* picture : {normal, selected}) {
        picture->setPosition(place);
        scaleTo(*picture, tabSize_);
        addChild(picture, 0);
    }
    text->setPosition(place);
    // The caption takes the horizontal factor for both axes, so it is not distorted when the tab
    // is. It must follow the loop, which sets that factor on the normal picture.
    text->setScale(normal->scaleX());
    addChild(text, 1);
    // Read before the lists grow below; afterwards no tab would count as the first.
    const bool first = normals_.empty();
    normal->setVisible(!first);
    selected->setVisible(first);
    // The first tab's caption keeps its own colour until a tab is shown selected.
    if (!first)
        text->setColor(kPressedGrey);
    // All four lists grow together, and only once the pictures have been checked, so an index
    // valid in one is valid in the others.
    normals_.emplace_back(normal);
    selecteds_.emplace_back(selected);
    texts_.emplace_back(text);
    callbacks_.push_back(std::move(callback));
}

void ZTagList::showTab(size_t index, bool selected)
{
    normals_[index]->setVisible(!selected);
    selecteds_[index]->setVisible(selected);
    texts_[index]->setColor(selected ? engine::kWhite : kPressedGrey);
}

void ZTagList::showTagIndex(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= normals_.size())
        return;
    // Clearing every tab first means the earlier selection need not be known.
    for (size_t i = 0; i < normals_.size(); ++i)
        showTab(i, false);
    showTab(static_cast<size_t>(index), true);
}

void ZTagList::onClickTagIndex(int index)
{
    showTagIndex(index);
    // showTagIndex ignores a bad index without reporting it, so the range is tested again before
    // the callback is fetched. A tab already selected still gets its callback here, which lets a
    // screen open its first page with index 0.
    if (index < 0 || static_cast<size_t>(index) >= callbacks_.size())
        return;
    // A copy: the callback may replace the bar's screen, and with it the bar.
    const ZSenderCallback callback = callbacks_[static_cast<size_t>(index)];
    if (callback)
        callback(this);
}

int ZTagList::selectedIndex() const
{
    for (size_t i = 0; i < normals_.size(); ++i)
        if (!normals_[i]->isVisible())
            return static_cast<int>(i);
    return -1;
}

bool ZTagList::onTouchBegan(engine::Touch& touch)
{
    if (!engine::isShownWithParents(*this))
        return false;
    const engine::Point point = convertToNodeSpace(touch.location);
    for (size_t i = 0; i < normals_.size(); ++i) {
        // Computed from the index the same way addTagItem places the pictures, so the touch areas
        // follow them. Where areas overlap, the lower index wins.
        const engine::Point centre = firstPlace_ + engine::Point(static_cast<float>(i) * step_, 0);
        if (!engine::Rect::around(centre, tabSize_).contains(point))
            continue;
        // Sounds for the selected tab as well. The flag is read before the switch because the bar
        // may be gone once the callback has run.
        if (playClickSound)
            ZClickSound::play(ZClickSound::kButton);
        // The selected tab swallows the touch too, without calling its page again.
        if (normals_[i]->isVisible())
            onClickTagIndex(static_cast<int>(i));
        return true;
    }
    return false;
}

void ZTagList::onEnter()
{
    Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
}

void ZTagList::onExit()
{
    unregisterTouch();
    Node::onExit();
}
