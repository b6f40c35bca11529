/*
 * Carries the common work of the upgrade popups: it lays out the frame, checks a request before it
 * goes out and handles what comes back. The checks read the costs and material counts held in
 * fields, so these must match the player's state before a button is pressed. A reply passes
 * through the receiver named in the kind and ends in readReply, which refreshes the hero, rebuilds
 * the panels, tells the owner and plays the effect. Controls placed on the popup itself outlive a
 * panel rebuild and are replaced one by one.
 */
#include "hero/detail/ZUpgradePopup.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/animation/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZPropsPrompt.h"
#include "hero/detail/ZHDIEquipSkill.h"
#include "mainscene/ZMainScene.h"

namespace {

constexpr const char* kEffect = "ea/UI_QHJJ.ExportJson,100";
constexpr engine::Color kYellow{255, 255, 0};

}

namespace upgradeui {

ZPlayer& me()
{
    // Precondition: the manager holds a player, since the pointer is followed without a test.
    return *ZPlayerManager::instance()->player;
}

engine::Sprite* picture(engine::Node& parent, int element, std::string_view name, int z)
{
    return ui::addSprite(parent, ElementId{element}, name, ui::Fit::Stretch, z);
}

engine::Label* label(engine::Node& parent, int element, std::string_view text, float size, engine::Color colour,
                     bool left)
{
    return ui::addLabel(
        parent, ElementId{element}, text,
        {.size = size, .color = colour, .anchor = left ? engine::Point{0, 0.5f} : engine::Point{0.5f, 0.5f}});
}

engine::Sprite* strip(engine::Node& parent, int element)
{
    auto* made = ZUtility::createSprite(0, 0, 0, 125, 10, 10);
    ui::place(*made, ElementId{element});
    ui::stretch(*made, ui::size(ElementId{element}));
    parent.addChild(made);
    return made;
}

int32_t entry(const std::vector<int32_t>& list, int index)
{
    // For a list of three, indexes 0 to 2 give its entries, while -1 and 3 give 0.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : 0;
}

}

using namespace upgradeui;

ZUpgradePopup::~ZUpgradePopup()
{
    // Releases the armature's resources only when buildFrame managed to make the effect.
    if (effect_)
        ZSpriteManager::instance()->removeRoleArmatureRes(kEffect, true);
}

ZHero* ZUpgradePopup::hero() const
{
    return me().getHeroByHeroId(heroId_);
}

// Calls the virtual rebuildPanels, so it must run on a finished object and not from the base
// constructor, and the hero id and slot have to be set before it.
void ZUpgradePopup::buildFrame(engine::Callback<engine::Node*> close)
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/equipSkillUI.plist", false);
    dialogs::addScreenCover(*this, 200, ui::point(ElementId{195000}));
    picture(*this, 195001, "esuBigBg.png");
    picture(*this, 195002, kind_.title);
    picture(*this, 195003, kind_.icon);
    picture(*this, 195018, kind_.strengthenCaption);
    picture(*this, 195030, kind_.evolveCaption);
    label(*this, 195019, ui::text(kind_.strengthenText), 20, engine::kWhite);
    label(*this, 195031, ui::text(kind_.evolveText), 20, engine::kWhite);
    // Both energy pictures hang on the popup and not in a panel. They are kept in fields so that
    // the evolution one can be taken away when nothing is left to evolve to.
    strengthenEnergy_ = picture(*this, 195026, "piEnergy.png");
    evolutionEnergy_ = picture(*this, 195038, "piEnergy.png");
    auto* closeButton =
        ZButtonManager::createButton(ButtonType::ClosePopup, ui::point(ElementId{195042}), ui::size(ElementId{195042}),
                                     std::move(close), ui::kScreenPriority);
    closeButton->setName(kind_.closeName);
    addChild(closeButton);
    rebuildPanels();
    // The effect stays hidden until a request succeeds. If it cannot be loaded the field is null,
    // and readReply then skips the playing.
    if ((effect_ = sprites->parseAndAddRoleArmatureRes(kEffect, 1, engine::kWhite))) {
        effect_->setVisible(false);
        ui::place(*effect_, ElementId{195004});
        addChild(effect_, 100);
    }
}

// Removes the old panel with everything in it and puts an empty one at the same element, so the
// caller has to fill it again from the start.
engine::Node* ZUpgradePopup::panelNode(engine::Ref<engine::Node>& panel, int element)
{
    if (panel)
        panel->removeFromParent(true);
    panel = ui::addPanel(*this, ElementId{element});
    return panel;
}

// Serves nodes that lie on the popup itself, which a panel rebuild would leave behind. It only
// stores the new node: the caller adds it to the tree, and null just clears the old one.
void ZUpgradePopup::replaceOnPopup(engine::Ref<engine::Node>& node, engine::Node* made)
{
    if (node)
        node->removeFromParent(true);
    node = made;
}

void ZUpgradePopup::openEnergyQuickBuy(engine::Callback<engine::Node*> bought)
{
    if (auto* buy = ZPublicBuyPrompt::show(ZPublicBuyPrompt::Energy, std::move(bought))) {
        buy->backType = kind_.backType;
        // The order matters to whoever reads the record back: the hero's id first, then the slot.
        buy->backParams = {ZUtility::longlongToStr(heroId_), ZUtility::longlongToStr(slot_)};
    }
}

void ZUpgradePopup::energyBought()
{
    // The hero may be gone by now; the panels are rebuilt either way.
    if (ZHero* shown = hero())
        shown->refreshHeroCombatPower();
    rebuildPanels();
}

// The order of the checks decides what the player hears first: nobody is offered energy or points
// for a step that the hero's grade or a closed module forbids anyway.
bool ZUpgradePopup::mayStrengthen(int count, int limit, int points, engine::Callback<engine::Node*> bought)
{
    // The limit itself is already too much: with a limit of 5, a count of 4 passes and 5 is
    // refused.
    if (count >= limit) {
        // Grade 0 is used when the hero cannot be found, so the toast can still be worded.
        heroscreens::toast(ZUtility::getStringFromEvoNum(hero() ? hero()->grade : 0), false);
        return false;
    }
    const auto module = static_cast<ZUtility::EZModuleOpenType>(kind_.module);
    if (!ZUtility::moduleIsOpen(module)) {
        heroscreens::toast(ZUtility::moduleDescText(module), true);
        return false;
    }
    // Exactly enough energy passes: at a cost of 50, 50 goes on and 49 opens the quick-buy.
    if (me().energy < strengthenCost_) {
        openEnergyQuickBuy(std::move(bought));
        return false;
    }
    if (points <= 0) {
        auto* buy = ZHDIPointBuy::show(static_cast<ZHDIPointBuy::EZHDIPBType>(kind_.pointKind));
        // The dialog gets the hero and the slot, so it knows which popup it was opened for.
        buy->heroId = heroId_;
        buy->popupSlot = slot_;
        // One step above the effect's 100, so the purchase covers a playing effect; as a child it
        // leaves the stage with the popup.
        addChild(buy, 101);
        return false;
    }
    return true;
}

bool ZUpgradePopup::mayEvolve(engine::Callback<engine::Node*> bought)
{
    if (me().energy < evolutionCost_) {
        openEnergyQuickBuy(std::move(bought));
        return false;
    }
    // Compares the counts held in the fields, not the player's bag. Owning 3 of 3 passes, 2 of 3
    // ends in the toast.
    if (materialOwned_ < materialNeeded_) {
        heroscreens::toast(ui::text("bqclbzkusjclb"), true);
        return false;
    }
    return true;
}

// Reads the frame from grade_, which therefore has to be set first. A picture that cannot be
// loaded is left out and the rest still goes up.
void ZUpgradePopup::fillInfo(engine::Node& node, const std::string& icon, int level, const std::string& name,
                             engine::Color nameColour)
{
    if (auto* box = ZSpriteManager::instance()->spriteFromPlistFile("esuBigBox.png")) {
        ui::stretch(*box, ui::size(ElementId{195004}));
        node.addChild(box);
    }
    if (auto* frame = ZUtility::getItemBox(grade_)) {
        ui::place(*frame, ElementId{195005});
        ui::stretch(*frame, ui::size(ElementId{195005}));
        node.addChild(frame);
    }
    if (auto* picture = ZSpriteManager::instance()->parseSpriteFormPlistFile(icon)) {
        ui::place(*picture, ElementId{195006});
        ui::stretch(*picture, ui::size(ElementId{195006}));
        node.addChild(picture);
    }
    strip(node, 195007);
    label(node, 195007, ui::format("Lv.%d", level), 24, kYellow);
    label(node, 195008, name, 24, nameColour, true);
}

void ZUpgradePopup::fillMaterial(engine::Node& node, engine::Callback<engine::Node*> tapped)
{
    // Without a row for the code, the frame, icon and name are left out, but the box, the count
    // and the tap target still appear.
    const auto* item = zstate::findRow<ZItemTable>(static_cast<unsigned>(materialCode_));
    picture(node, 195033, "esuItemBox.png");
    if (item) {
        if (auto* frame = ZUtility::getItemBox(item->quality)) {
            ui::place(*frame, ElementId{195034});
            ui::stretch(*frame, ui::size(ElementId{195034}));
            node.addChild(frame);
        }
        if (auto* icon = ZSpriteManager::instance()->parseSpriteFormPlistFile(item->icon)) {
            ui::place(*icon, ElementId{195034});
            ui::stretch(*icon, ui::size(ElementId{195034}));
            node.addChild(icon);
        }
        label(node, 195035, item->name, 22, ZUtility::getColorValue(item->quality), true);
    }
    strip(node, 195037);
    // A sufficient count is a plain white label such as (5/3). A short one goes through a text
    // template, which can colour the numbers apart.
    if (materialOwned_ >= materialNeeded_) {
        label(node, 195037, ui::format("(%d/%d)", materialOwned_, materialNeeded_), 22, engine::kWhite);
    } else {
        auto* text = ZRichText::create(22, ui::size(ElementId{195037}), false, engine::kBlack);
        text->addStringWithColor(ui::textf("shuliangzhibi", materialOwned_, materialNeeded_));
        // One line: its labels hang from the pen's height, a line's height tall.
        text->setPosition(ui::point(ElementId{195037}) +
                          engine::Point(-text->widestLine() / 2, 22.0f / 2 - text->pen().y));
        node.addChild(text);
    }
    auto* tap = ZButton::create(ui::point(ElementId{195033}), ui::size(ElementId{195033}), nullptr,
                                static_cast<engine::Node*>(nullptr), std::move(tapped), ui::kScreenPriority);
    tap->setName(kind_.materialName);
    node.addChild(tap);
}

void ZUpgradePopup::openMaterialPrompt()
{
    // Zero means that there is no material, as showEvolutionMax sets it.
    if (materialCode_ == 0)
        return;
    if (auto* prompt = ZPropsPrompt::create(materialCode_, static_cast<ZPropsPrompt::ENCenterType>(kind_.propsKind),
                                            nullptr, {})) {
        auto& director = engine::Director::instance();
        prompt->setPosition(director.winSize().center());
        // Added to the running scene and not to the popup, so its depth is weighed against the
        // scene's other children.
        if (auto* scene = director.runningScene())
            scene->addChild(prompt, ZPropsPrompt::kSceneZ);
    }
    if (auto* main = ZMainScene::getMainScene()) {
        // Noted even when no prompt could be made: the main scene remembers the hero and slot the
        // material was wanted for.
        main->evolutionHeroId = heroId_;
        main->evolutionItemIndex = slot_;
    }
}

void ZUpgradePopup::showEvolutionMax(engine::Node& panel)
{
    // Clearing the code makes openMaterialPrompt do nothing from now on.
    materialCode_ = 0;
    if (auto* max = ZSpriteManager::instance()->spriteFromPlistFile("esuMax.png"))
        panel.addChild(max);
    // The cost label and the energy picture lie outside the panel, so rebuilding the panel would
    // not remove them. The picture is made in buildFrame, not with the panels, so it does not
    // return on the next rebuild.
    replaceOnPopup(evolutionCostLabel_, nullptr);
    if (evolutionEnergy_) {
        evolutionEnergy_->removeFromParent();
        evolutionEnergy_.reset();
    }
}

void ZUpgradePopup::addEvolveButton(bool clickable, engine::Callback<engine::Node*> pressed)
{
    // The button belongs to the popup, so without this each rebuild would stack another one over
    // the last.
    if (evolveButton_)
        evolveButton_->removeFromParent();
    evolveButton_ = ZButtonManager::createButton(ButtonType::EvolveEquip, ui::point(ElementId{195040}),
                                                 ui::size(ElementId{195040}), std::move(pressed), ui::kScreenPriority);
    evolveButton_->setName(kind_.evolveName);
    evolveButton_->setIsCanClick(clickable);
    addChild(evolveButton_);
}

void ZUpgradePopup::readReply(ZByteBuffer& reply, const char* movement)
{
    // Comes before the refusal test, so that a refused request also ends the waiting overlay.
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(reply, net::Refusal::RedPrompt))
        return;
    // The power is brought up to date before the panels and the owner are refreshed from the hero.
    if (ZHero* shown = hero())
        shown->refreshHeroCombatPower();
    rebuildPanels();
    owner_(this);
    if (effect_) {
        effect_->setVisible(true);
        effect_->animation().play(movement);
    }
}

void ZUpgradePopup::onAnimationEvent(engine::Armature* animation, engine::MovementEvent event,
                                     const std::string& /*movement*/)
{
    // Hidden and not removed, so that the next successful reply can show and play it again.
    if (animation && (event == engine::MovementEvent::Complete || event == engine::MovementEvent::LoopComplete))
        animation->setVisible(false);
}

void ZUpgradePopup::closePopup()
{
    // The owner's callback or the removal may drop the last reference, so the node is held until
    // both are done.
    engine::Ref<engine::Node> hold(this);
    owner_(this);
    removeFromParent(true);
}

void ZUpgradePopup::onEnter()
{
    // Every touch stays in the popup while it is shown; its buttons, registered after it, are asked first.
    registerTouch(ui::kScreenPriority, true);
    Node::onEnter();
    auto* net = ZNetManager::instance();
    // The receivers are plain functions, so each is wrapped in a callback bound to this popup,
    // which it gets back as its target.
    net->addNetMsgFunc(kind_.evolveReply.id(),
                       {this, [this](ZByteBuffer* reply) { kind_.evolveReceiver(this, reply); }});
    net->addNetMsgFunc(kind_.strengthenReply.id(),
                       {this, [this](ZByteBuffer* reply) { kind_.strengthenReceiver(this, reply); }});
    // The popup's own step is the next number: after step 10, step 11 is shown, and with another
    // last step nothing happens.
    if (heroguide::lastStep() == kind_.guideStep)
        heroguide::showStep(kind_.guideStep + 1);
}

void ZUpgradePopup::onExit()
{
    unregisterTouch();
    auto* net = ZNetManager::instance();
    // Removal goes by message id alone, so the ids must be the same two that onEnter registered.
    net->removeNetMsgFunc(kind_.evolveReply.id());
    net->removeNetMsgFunc(kind_.strengthenReply.id());
    Node::onExit();
}
