/*
 * Builds one draw result around the centre of its box and shows its description while a finger is
 * down on it. showHero or showItem finds the table row, passes its pictures and texts to
 * addFrameAndName and keeps the row's description. The first press inside the box builds the
 * bubble from that description and later presses only show it again, so a result has to be filled
 * before it is first touched.
 */
#include "shop/treasure/ZSVFTShowObject.h"

#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "shop/ZShopLook.h"

#include <cmath>

namespace {

constexpr ElementId kBox{170021};
constexpr ElementId kIcon{170022};
constexpr ElementId kAmount{170024};
constexpr ElementId kName{170025};
constexpr ElementId kDescribe{170018};

/// A per-grade entry, or empty past the list's end.
const std::string& atGrade(const std::vector<std::string>& list, int32_t grade)
{
    // Static, because the function returns a reference that must outlive the call. With three
    // entries, grade 2 gives the last one, while grades 3 and -1 give this empty string.
    static const std::string none;
    return grade >= 0 && static_cast<size_t>(grade) < list.size() ? list[static_cast<size_t>(grade)] : none;
}

void putOn(engine::Node& parent, engine::Node* picture, ElementId element, int z)
{
    // A picture that could not be made is skipped, and the rest of the result is still built.
    if (!picture)
        return;
    picture->setPosition(ui::point(element) - ui::point(kBox));
    shoplook::fitTo(*picture, ui::size(element));
    parent.addChild(picture, z);
}

}

ZSVFTShowObject* ZSVFTShowObject::create()
{
    auto* object = engine::make<ZSVFTShowObject>();
    object->setName("drawResult");
    return object;
}

void ZSVFTShowObject::addFrameAndName(engine::Node* inside, const std::string& head, engine::Node* outside,
                                      const std::string& amount, const std::string& name, engine::Color colour)
{
    // The object stands on the box's centre: the other elements are placed from there.
    putOn(*this, inside, kBox, 0);
    putOn(*this, shoplook::sprite(head), kIcon, 1);
    putOn(*this, dialogs::addCover(*this, 125, ui::size(kAmount)), kAmount, 2);
    putOn(*this, outside, kBox, 3);
    auto* count = ui::addLabel(*this, kAmount, amount, {.size = 20}, 4);
    count->setPosition(ui::point(kAmount) - ui::point(kBox));
    if (auto* nameBg = shoplook::sprite("pic/shopView.plist,svNameBg.png"))
        putOn(*this, nameBg, kName, 4);
    auto* label = ui::addLabel(*this, kName, name, {.size = 18, .color = colour}, 5);
    label->setPosition(ui::point(kName) - ui::point(kBox));
    // onTouchBegan takes its hit area from this size.
    setContentSize(ui::size(kBox));
}

void ZSVFTShowObject::showHero(int32_t heroCode, int32_t grade, int32_t /*star*/)
{
    // An unknown code returns before anything is built, so the node stays empty and has no
    // description.
    const auto* row = zstate::findRow<ZHeroTable>(static_cast<unsigned>(heroCode));
    if (!row)
        return;
    addFrameAndName(ZUtility::getHeroInSideBox(grade), atGrade(row->headIcons, grade),
                    ZUtility::getHeroOutSideBox(grade), "1", atGrade(row->names, grade),
                    ZUtility::getHeroColorValue(grade));
    description_ = row->rowText;
}

void ZSVFTShowObject::showItem(int32_t itemCode, int32_t amount)
{
    const auto* row = zstate::findRow<ZItemTable>(static_cast<unsigned>(itemCode));
    if (!row)
        return;
    // The null outside picture is skipped by putOn: an item has no frame over its icon. Box and
    // colour follow the row's quality, where a hero's follow the grade passed in.
    addFrameAndName(ZUtility::getItemBox(row->quality), row->icon, nullptr, ui::format("%d", amount), row->name,
                    ZUtility::getColorValue(row->quality));
    description_ = row->description;
}

void ZSVFTShowObject::onEnter()
{
    Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
}

void ZSVFTShowObject::onExit()
{
    unregisterTouch();
    Node::onExit();
}

bool ZSVFTShowObject::onTouchBegan(engine::Touch& touch)
{
    // position() is in the parent's space, so the touch is converted to that space too. With a box
    // 80 wide, a touch 40 from the centre still counts and one at 41 does not.
    const engine::Point local = parent()->convertToNodeSpace(touch.location);
    const engine::Size size = contentSize();
    if (std::abs(local.x - position().x) > size.width / 2 || std::abs(local.y - position().y) > size.height / 2)
        return false;
    if (!box_) {
        // A bubble over the container's centre, above the results.
        box_ = engine::Node::create();
        const engine::Size bubble = ui::size(kDescribe);
        dialogs::addCover(*box_, 210, bubble);
        auto* text = ZRichText::create(22, {bubble.width - 20, bubble.height - 16}, false, engine::kWhite);
        text->addStringWithColor(description_);
        text->setPosition({-bubble.width / 2 + 10, bubble.height / 2 - 8});
        box_->addChild(text);
        // Taking off the object's own x puts the bubble at the parent's x of 0: an object at -120
        // places it at +120. The two half heights rest the bubble's lower edge on the box's upper
        // edge.
        box_->setPosition({-position().x, size.height / 2 + bubble.height / 2});
        addChild(box_, 10);
    }
    box_->setVisible(true);
    return true;
}

void ZSVFTShowObject::onTouchEnded(engine::Touch& /*touch*/)
{
    if (box_)
        box_->setVisible(false);
}

void ZSVFTShowObject::onTouchCancelled(engine::Touch& touch)
{
    // Without this, a cancelled touch would leave the bubble open.
    onTouchEnded(touch);
}
