/*
 * Builds and fills two pages of the hero detail screen, one for the hero's group and one for its
 * description with a standing figure. For both, create() runs build() once for the fixed
 * backgrounds and text boxes, and the refresh method then replaces whatever belongs to the hero,
 * so it can be called again for another one. The group page looks its rows up in the tables, while
 * the description page takes its text from the hero itself. The description page also holds a
 * loaded armature, which dropFigure() gives back before the next one is loaded and when the page
 * is destroyed.
 */
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/animation/Armature.h"
#include "engine/file/Files.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/ZHeroScreens.h"
#include "hero/detail/ZHDIPages.h"

namespace {

constexpr ElementId kGroupBg{119001};
constexpr ElementId kFirstMember{119002};
constexpr ElementId kSecondMember{119003};
constexpr ElementId kMemberHead{119004};
constexpr ElementId kTitleBg{119006};
constexpr ElementId kTeamText{119007};
constexpr ElementId kGroupName{119008};
constexpr ElementId kTextBg{119009};
constexpr ElementId kGroupText{119010};
constexpr ElementId kDescribeBg{119011};
constexpr ElementId kStandArea{119012};
constexpr ElementId kDescribeText{119013};
constexpr float kStandardHeroHeight = 330;
constexpr int kDescribeLineGap = 21;

/// A rich text box whose top-left corner is the element's top-left corner.
ZRichText* addTextBox(engine::Node& parent, ElementId element)
{
    const engine::Size box = ui::size(element);
    auto* text = ZRichText::create(24, box, false, engine::Color{0, 0, 0});
    // The element's point is its centre and y grows upwards, so half the width is taken off and
    // half the height added: a box of 80 by 40 centred at (100, 50) starts at (60, 70).
    const engine::Point centre = ui::point(element);
    text->setPosition(centre.x - box.width / 2, centre.y + box.height / 2);
    parent.addChild(text);
    return text;
}

}

// --- Group

ZHDIGroup* ZHDIGroup::create()
{
    auto* page = engine::make<ZHDIGroup>();
    page->build();
    return page;
}

void ZHDIGroup::build()
{
    ui::addSprite(*this, kGroupBg, "hdiDownGroupBg3.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTitleBg, "hdiDownGroupBg1.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTextBg, "hdiDownGroupBg2.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTeamText, "hdiDownGroupTeamText.png", ui::Fit::Stretch);
    name_ = ui::addLabel(*this, kGroupName, "", {.size = 26, .color = {255, 255, 0}});
    text_ = addTextBox(*this, kGroupText);
}

void ZHDIGroup::refreshHeroGroup(const ZHero& hero)
{
    // The sprites of the previous group are children of the page, so they have to be removed from
    // it before the lists let go of them; clearing the lists alone would leave the old pictures on
    // screen.
    for (auto* list : {&boxes_, &heads_, &frames_}) {
        for (auto& sprite : *list)
            if (sprite)
                sprite->removeFromParent();
        list->clear();
    }
    const ZHeroGroupTable* row = zstate::findRow<ZHeroGroupTable>(static_cast<unsigned>(hero.groupId));
    text_->clearAllStr();
    // A hero without a group row gets a blank name and an empty text, and the page stays without
    // member pictures.
    if (!row) {
        name_->setString(" ");
        return;
    }
    // Only two member places are laid out; the distance between them also gives the third.
    const float step = ui::point(kSecondMember).x - ui::point(kFirstMember).x;
    engine::Point place = ui::point(kFirstMember);
    // The shortest list decides, with three as the limit: four codes with two grades show two
    // members.
    const size_t members = std::min<size_t>({row->heroCodes.size(), row->memberGrades.size(), 3});
    for (size_t k = 0; k < members; ++k, place.x += step) {
        const int grade = row->memberGrades[k];
        // The element gives only the size here; the position is then overridden with the current
        // member's place, so box, head and frame share one centre.
        auto put = [&](const std::string& picture, ElementId sized) -> engine::Sprite* {
            auto* sprite = ui::addSprite(*this, sized, picture, ui::Fit::Stretch);
            if (sprite)
                sprite->setPosition(place);
            return sprite;
        };
        boxes_.emplace_back(put(ZUtility::heroInSideBoxPicture(grade), kFirstMember));
        const ZHeroTable* member = zstate::findRow<ZHeroTable>(static_cast<unsigned>(row->heroCodes[k]));
        // The grade picks the head icon. A member without a row, or without an icon for its grade,
        // still gets box and frame but adds nothing to heads_, so the lists can differ in length.
        if (member && grade >= 0 && static_cast<size_t>(grade) < member->headIcons.size())
            heads_.emplace_back(put(member->headIcons[static_cast<size_t>(grade)], kMemberHead));
        frames_.emplace_back(put(ZUtility::heroOutSideBoxPicture(grade), kFirstMember));
    }
    name_->setString(row->name);
    text_->addStringWithColor(heroscreens::withRichBreaks(row->description));
}

// --- Description

ZHDIDescribe* ZHDIDescribe::create()
{
    auto* page = engine::make<ZHDIDescribe>();
    page->build();
    return page;
}

ZHDIDescribe::~ZHDIDescribe()
{
    dropFigure();
}

void ZHDIDescribe::build()
{
    ui::addSprite(*this, kDescribeBg, "hdiDownDescribeBg.png", ui::Fit::Stretch);
    text_ = addTextBox(*this, kDescribeText);
    text_->setLineGap(kDescribeLineGap);
}

// Does nothing when no figure is held, so each successful load is matched by one release. The
// release needs the very string the figure was loaded with, which is why spec_ is cleared last.
void ZHDIDescribe::dropFigure()
{
    if (!figure_)
        return;
    figure_->removeFromParent(true);
    figure_.reset();
    ZSpriteManager::instance()->removeRoleArmatureRes(spec_, true);
    spec_.clear();
}

void ZHDIDescribe::refreshHeroDescribe(const ZHero& hero)
{
    dropFigure();
    const std::string spec = ZUtility::armaturePathToStandPath(hero.armature);
    // The figure is scaled by the height of its area: an area 165 high gives 165 / 330 = 0.5.
    const float scale = ui::size(kStandArea).height / kStandardHeroHeight;
    // Heroes without a figure in the pack show their description alone.
    if (engine::files::find(spec.substr(0, spec.find(','))))
        if (auto* figure = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(spec, scale, engine::kWhite)) {
            spec_ = spec;
            figure_ = figure;
            figure->animation().play("stand", true);
            const engine::Point at = ui::point(kStandArea);
            // Puts the figure's origin at the middle of the area's lower edge.
            figure->setPosition(at.x, at.y - ui::size(kStandArea).height / 2);
            addChild(figure);
        }
    text_->clearAllStr();
    text_->addStringWithColor(heroscreens::withRichBreaks(hero.rowText));
}
