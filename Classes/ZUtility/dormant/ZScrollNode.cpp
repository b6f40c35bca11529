/*
 * Puts a carousel and one dot per carousel row on a node and keeps the lit dot in step with the
 * pages. init() must create the carousel first, because the dot count comes from its rows. After
 * that the carousel reports each change to moveCallFun(), which steps currentDot and has
 * paintDots() redraw the whole row.
 */
#include "ZUtility/dormant/ZScrollNode.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "engine/render/Sprite.h"

ZScrollNode* ZScrollNode::create()
{
    auto* node = engine::make<ZScrollNode>();
    node->init();
    return node;
}

bool ZScrollNode::init()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/main.plist", false);
    sprites->addPlistFile("pic/module.plist", false);
    auto* layout = ZUIPositionManager::instance();

    carousel_ = ZScrollContiner::create({this, &ZScrollNode::moveCallFun});
    carousel_->setPosition(layout->getLocalPoint(ZScrollContiner::kPageElement));
    addChild(carousel_);

    pageCount = static_cast<int>(carousel_->getArray().size());
    currentDot = (pageCount + 1) / 2;
    const engine::Point dots = layout->getLocalPoint(kDotsElement);
    const engine::Size row = layout->getSize(kDotsElement);
    const float left = dots.x - row.width / 2;
    // The row is cut into pageCount + 1 equal steps, which keeps the dots off both ends: a width
    // of 100 with 4 pages puts them 20, 40, 60 and 80 from the left.
    for (int i = 1; i <= pageCount; ++i) {
        engine::Sprite* dot = sprites->spriteFromPlistFile("page2.png");
        if (!dot)
            continue;
        if (dot->contentSize().height > 0 && row.height > 0)
            dot->setScale(row.height / dot->contentSize().height);
        dot->setPosition(left + row.width / static_cast<float>(pageCount + 1) * static_cast<float>(i), dots.y);
        addChild(dot, 0, kFirstDotTag + i);
    }
    paintDots();
    return true;
}

void ZScrollNode::initSelectPage(int direction)
{
    if (pageCount <= 0)
        return;
    // With 3 pages, back from dot 1 gives 3 and forward from 3 gives 1.
    if (direction == 1)
        currentDot = currentDot <= 1 ? pageCount : currentDot - 1;
    else
        currentDot = currentDot >= pageCount ? 1 : currentDot + 1;
    paintDots();
}

void ZScrollNode::moveCallFun(engine::Node*, int* direction)
{
    if (direction)
        initSelectPage(*direction);
}

void ZScrollNode::paintDots()
{
    // A dot whose picture was missing in init() has no child under its tag and is passed over.
    for (int i = 1; i <= pageCount; ++i)
        if (auto* dot = dynamic_cast<engine::Sprite*>(getChildByTag(kFirstDotTag + i)))
            dot->setDisplayFrameName(i == currentDot ? "page1.png" : "page2.png");
}
