/*
 * Builds a hero's head in layers, chooses the head picture for a grade, and sets a label behind
 * another by measuring where the first one ends.
 */
#include "explore/ZExploreHeads.h"

#include "ZData/rows/ZHeroRows.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace explore {

engine::Node* addHeroHead(engine::Node& parent, const HeadPlaces& places, int grade, std::string_view head, int level,
                          int z)
{
    ZSpriteManager::instance()->addPlistFile("pic/heroCenter.plist", false);
    auto* node = ui::addPanel(parent, places.place, {}, z);
    const engine::Size box = ui::size(places.place);
    // Stretches a frame to the box on each axis separately: a 100 by 50 frame in an 80 by 80 box
    // gets scales 0.8 and 1.6. A missing frame is skipped, and one without a size keeps its scale.
    auto fitted = [&](engine::Sprite* frame, int depth) {
        if (!frame)
            return;
        const engine::Size own = frame->contentSize();
        if (own.width > 0 && own.height > 0) {
            frame->setScaleX(box.width / own.width);
            frame->setScaleY(box.height / own.height);
        }
        node->addChild(frame, depth);
    };
    fitted(ZUtility::getHeroInSideBox(grade), 0);
    if (!head.empty())
        fb::addFitted(*node, places.head, head, 1);
    fitted(ZUtility::getHeroOutSideBox(grade), 2);
    fb::addFitted(*node, places.levelBadge, "hcLvBg.png", 3);
    ui::addLabel(*node, places.levelBadge, ui::format("%d", level), {.size = 20, .color = {255, 255, 0}}, 4);
    return node;
}

std::string headOfGrade(int heroCode, int grade)
{
    const auto* hero = ZStaticTableManager::instance()->getRecord<ZHeroTable>(static_cast<unsigned>(heroCode));
    if (!hero || hero->headIcons.empty())
        return {};
    // Grades outside the list take the nearest picture: with three pictures, grade 5 gives index 2
    // and grade -1 gives index 0. The test for an empty list above keeps size() - 1 from wrapping
    // around.
    const auto index = std::min<size_t>(static_cast<size_t>(std::max(grade, 0)), hero->headIcons.size() - 1);
    return hero->headIcons[index];
}

engine::Label* addLabelAfter(engine::Node& parent, const engine::Label& before, ElementId gap, std::string_view text,
                             engine::Color color, float size)
{
    auto* label = ui::addLabel(parent, gap, text, {.size = size, .color = color, .anchor = {0, 0.5f}});
    // Finds the right edge of the earlier label from its anchor. At x 50 with a width of 100, an
    // anchor of 0 gives 150 and one of 0.5 gives 100. Only the width of the gap element goes into
    // the final position.
    const float left =
        before.position().x + (1 - before.anchorPoint().x) * before.contentSize().width * before.scaleX();
    label->setPosition(left + ui::size(gap).width, before.position().y);
    return label;
}

}
