/*
 * Builds the title tab, buttons and rules popup that the activity screens have in common, placing
 * them by layout element. One helper turns picture names into sprites from the loaded sheets; only
 * the back button loads its own sheet, so for the other pictures the caller has to do it first.
 * Buttons are returned already added to their parent.
 */
#include "activity/ZActivityWidgets.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/rules/ZArenaRaceExplain.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/tabs/ZTagList.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"

#include <string>

namespace activity {

namespace {

constexpr ElementId kTabBar{167013};
constexpr ElementId kRulesPopup{199027};

// An empty name gives null, which is how a picture button without an overlay is made.
engine::Sprite* frame(std::string_view name)
{
    return name.empty() ? nullptr : ZSpriteManager::instance()->spriteFromPlistFile(name);
}

}

void addTitleTab(engine::Node& screen, std::string_view title)
{
    auto* tabs = ZTagList::create(ZTagList::ETLType::Standard);
    // The title is itself a picture, so `title` has to be a frame name rather than text to
    // display.
    tabs->addTagItem(frame("piGreyBg3.png"), frame("piLightBg3.png"), frame(title));
    ui::place(*tabs, kTabBar);
    screen.addChild(tabs, 2);
}

ZButton* addBackButton(engine::Node& screen, ElementId element, ZSenderCallback onClick, int z)
{
    // The back button's picture lives in the hero centre's sheet.
    ZSpriteManager::instance()->addPlistFile("pic/heroCenter.plist", false);
    auto* back = ZButton::create(ui::point(element), ui::size(element), frame("piBackBtn.png"), nullptr,
                                 std::move(onClick), ui::kScreenPriority);
    back->clickSoundKind = 1;
    back->setName("activityBack");
    screen.addChild(back, z);
    return back;
}

ZButton* addPictureButton(engine::Node& parent, ElementId element, std::string_view background,
                          std::string_view overlay, ZSenderCallback onClick, std::string_view name)
{
    auto* button = ZButton::create(ui::point(element), ui::size(element), frame(background), frame(overlay),
                                   std::move(onClick), ui::kScreenPriority);
    button->setName(std::string(name));
    parent.addChild(button, 1);
    return button;
}

ZButton* addStandardButton(engine::Node& parent, ElementId element, ButtonType type, ZSenderCallback onClick,
                           std::string_view name)
{
    auto* button = ZButtonManager::createButton(type, ui::point(element), ui::size(element), std::move(onClick),
                                                ui::kScreenPriority);
    button->setName(std::string(name));
    parent.addChild(button, 1);
    return button;
}

// Without a main scene nothing is shown. The popup becomes a child of the main scene, not of the
// screen that asked for it, so removing that screen doesn't take the popup along.
void showRules(int ruleType)
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    auto* rules = ZArenaRaceExplain::create(ZUtility::getRulesStringToType(ruleType));
    ui::place(*rules, kRulesPopup);
    main->addChild(rules, 100);
}

}
