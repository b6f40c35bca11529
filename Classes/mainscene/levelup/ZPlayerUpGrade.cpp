/*
 * Builds and runs the level-up popup and decides what follows its closing. show() drops the old
 * popup, makes a new one, builds it and hands it to the running scene; entering the scene grows
 * the panel, moves the guide on and plays the sound. The old values are worked back from the
 * player's present state, so the player must already hold the new level's values when show() is
 * called. closeBtn() takes the popup down first and then picks one follow-up.
 */
#include "mainscene/levelup/ZPlayerUpGrade.h"

#include "ZData/rows/ZGuideRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/action/Action.h"
#include "engine/animation/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/task/ZEveryTaskUI.h"
#include "mainscene/tips/ZNGOpenModulePrompt.h"

#include <map>

namespace {

constexpr ElementId kCover{198000};
constexpr ElementId kClose{198001};
constexpr ElementId kPanel{198002};
constexpr ElementId kOldColumn{198003};
constexpr ElementId kNewColumn{198004};
constexpr ElementId kSecondRow{198005};
constexpr ElementId kAnimation{198006};
constexpr ElementId kCaptions{198007};
constexpr ElementId kTitle{198013};
constexpr ElementId kArrows{198014};
// Same order as the value pairs in build(), which joins captions and values by index.
constexpr std::array<const char*, 4> kCaptionKeys{"lvupStamina", "lvupMaxStamina", "lvupFriends", "lvupHeroCap"};
constexpr const char* kAnimationSpec = "ea/UI_renwushenji.ExportJson,100";

// Guide steps around the two guided level-ups.
constexpr int kStepFirst = 39;
constexpr int kStepSecond = 66;

}

ZPlayerUpGrade* ZPlayerUpGrade::instance_ = nullptr;

// Both end levels need a table row; a missing row in between merely adds no stamina to the sum.
std::optional<ZPlayerUpGrade::SRows> ZPlayerUpGrade::valuesOf(int oldLevel, int newLevel)
{
    const auto* before = zstate::findRow<ZPlayerTable>(static_cast<unsigned>(oldLevel));
    const auto* after = zstate::findRow<ZPlayerTable>(static_cast<unsigned>(newLevel));
    if (!before || !after)
        return std::nullopt;
    const auto& player = *ZPlayerManager::instance()->player;
    // Each level left behind grants its own row's stamina, and the new level's row does not count:
    // from 10 to 12, the rows of 10 and 11 are summed.
    int64_t granted = 0;
    for (int level = oldLevel; level < newLevel; ++level) {
        if (const auto* row = zstate::findRow<ZPlayerTable>(static_cast<unsigned>(level)))
            granted += row->levelUpStamina;
    }
    SRows rows;
    // The old maximum is the current one less the table's growth, which keeps whatever the player
    // has beyond the table: 130 now, with rows of 100 and 110, gives 130 + 100 - 110 = 120.
    rows.before = {player.stamina - granted, int64_t{player.maxStamina} + before->maxStamina - after->maxStamina,
                   before->shownValue, before->heroLevelCap};
    rows.after = {player.stamina, player.maxStamina, player.maxFriends, after->heroLevelCap};
    return rows;
}

int ZPlayerUpGrade::offeredModule(int oldLevel, int newLevel)
{
    // The table's own walk order is a hash order: go by key.
    std::map<int, const ZModuleOPenTable*> byKey;
    // Of two rows with the same module type, the one visited last stays.
    zstate::forEachRow<ZModuleOPenTable>([&](const ZModuleOPenTable& row) { byKey[row.moduleType] = &row; });
    for (const auto& [type, row] : byKey) {
        // A threshold equal to the old level was met before, one equal to the new level counts: a
        // jump from 9 to 12 crosses 10 and 12, not 9. With module 3 at 12 and module 7 at 10 the
        // answer is 3, because the key decides, not the threshold.
        if (row->conditionKind == 1 && oldLevel < row->threshold && row->threshold <= newLevel && type != 1 &&
            type != 5)
            return type;
    }
    return 0;
}

ZPlayerUpGrade* ZPlayerUpGrade::show(int oldLevel, int newLevel)
{
    if (instance_) {
        engine::Ref<ZPlayerUpGrade> old = instance_;
        old->removeFromParent(true);
    }
    engine::Ref<ZPlayerUpGrade> popup = engine::make<ZPlayerUpGrade>(oldLevel, newLevel);
    auto& director = engine::Director::instance();
    auto* scene = director.runningScene();
    if (!popup->build() || !scene)
        return nullptr;
    popup->setPosition(director.winSize().center());
    scene->addChild(popup, kSceneZ);
    return popup;
}

ZPlayerUpGrade::ZPlayerUpGrade(int oldLevel, int newLevel) : oldLevel_(oldLevel), newLevel_(newLevel)
{
    // Registered before build() has run; if that fails, show() lets its reference go and the
    // destructor clears the pointer again.
    instance_ = this;
    setName("levelUp");
}

ZPlayerUpGrade::~ZPlayerUpGrade()
{
    // A newer popup may already have registered itself, and its pointer must outlast the end of an
    // older one.
    if (instance_ == this)
        instance_ = nullptr;
    if (upGradeArmature_)
        ZSpriteManager::instance()->removeRoleArmatureRes(kAnimationSpec, true);
}

bool ZPlayerUpGrade::build()
{
    // Checked before anything is loaded or registered for touch, so a failed build leaves nothing
    // to undo.
    const auto rows = valuesOf(oldLevel_, newLevel_);
    if (!rows)
        return false;
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/main.plist", false);
    sprites->addPlistFile("pic/battleImage.plist", false);
    registerTouch(ui::kDialogPriority, true);
    dialogs::addScreenCover(*this, 200, ui::point(kCover));
    panel_ = ui::addPanel(*this, kPanel);
    if ((upGradeArmature_ = sprites->parseAndAddRoleArmatureRes(kAnimationSpec, 1.0f, engine::kWhite))) {
        upGradeArmature_->animation().play("UI_renwushengji");
        upGradeArmature_->setPosition(ui::point(kAnimation));
        // Behind the panel: the burst shines out round its top.
        panel_->addChild(upGradeArmature_, -2);
    }
    if (auto* background = sprites->spriteFromPlistFile("mLvBg.png")) {
        const engine::Size size = ui::size(kPanel);
        background->setScaleX(size.width / background->contentSize().width);
        background->setScaleY(size.height / background->contentSize().height);
        panel_->addChild(background, -1);
    }
    // The second row's element serves only to give the row distance: heights of 60 and 20 make a
    // pitch of 40, and the four rows stand 0, 40, 80 and 120 lower.
    const float pitch = ui::point(kOldColumn).y - ui::point(kSecondRow).y;
    const std::array<std::pair<int64_t, int64_t>, 4> values{{{rows->before.stamina, rows->after.stamina},
                                                             {rows->before.maxStamina, rows->after.maxStamina},
                                                             {rows->before.friendLimit, rows->after.friendLimit},
                                                             {rows->before.heroLevelCap, rows->after.heroLevelCap}}};
    ui::addLabel(*panel_, kTitle, ui::textf("lvupTitle", newLevel_), {.size = 34, .color = {255, 230, 120}}, 2);
    for (size_t row = 0; row < values.size(); ++row) {
        const float down = pitch * static_cast<float>(row);
        const ui::TextStyle style{.size = 24, .anchor = {0, 0.5f}};
        // The rows say what they count; the arrow leads from the old value to the new.
        auto* caption = ui::addLabel(*panel_, kCaptions, ui::text(kCaptionKeys[row]),
                                     {.size = 24, .color = {255, 230, 120}, .anchor = {0, 0.5f}});
        caption->setPositionY(caption->position().y - down);
        auto* arrow = ui::addLabel(*panel_, kArrows, "→", style);
        arrow->setPositionY(arrow->position().y - down);
        auto* before = ui::addLabel(*panel_, kOldColumn, ui::format("%lld", values[row].first), style);
        before->setPositionY(before->position().y - down);
        auto* after = ui::addLabel(*panel_, kNewColumn, ui::format("%lld", values[row].second), style);
        after->setPositionY(after->position().y - down);
    }
    auto* close =
        ZButton::create(ui::point(kClose), ui::size(kClose), nullptr, sprites->spriteFromPlistFile("biClose.png"),
                        {this, &ZPlayerUpGrade::closeBtn}, ui::kDialogPriority);
    close->setName("levelUpClose");
    panel_->addChild(close, 2);
    return true;
}

bool ZPlayerUpGrade::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZPlayerUpGrade::onEnter()
{
    engine::Node::onEnter();
    panel_->setScale(0);
    panel_->runAction(engine::ScaleTo::create(0.3f, 1));
    if (mainhooks::guideOpenStep() > 0 && mainhooks::guideLastStep() > 73)
        mainhooks::guideCloseCurStep();
    // An open module card gives way to this popup; the reference keeps it alive while it leaves
    // its parent.
    if (ZNGOpenModulePrompt::instance_) {
        mainhooks::guideCloseCurStep();
        engine::Ref<ZNGOpenModulePrompt> card = ZNGOpenModulePrompt::instance_;
        card->removeFromParent(true);
    }
    // Read after the closings above, so that it reflects them. Last step 38 leads to 39, and 64
    // leads to 66, passing over 65.
    const int last = mainhooks::guideLastStep();
    if (last == kStepFirst - 1)
        mainhooks::guideShowStep(kStepFirst);
    else if (last == kStepSecond - 2)
        mainhooks::guideShowStep(kStepSecond);
    if (ZUtility::instance()->soundOn)
        engine::audio::playEffect("music/levelup_player.mp3");
}

void ZPlayerUpGrade::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

void ZPlayerUpGrade::closeBtn(engine::Node* /*sender*/)
{
    const int open = mainhooks::guideOpenStep();
    // Closed before the last step is read below, because the choice of the next step rests on that
    // value.
    if (open == kStepFirst || open == kStepSecond)
        mainhooks::guideCloseCurStep();
    // Removal may drop the last other reference, yet both levels are still read below.
    const engine::Ref<ZPlayerUpGrade> self = this;
    removeAllChildren(true);
    removeFromParent(true);
    const int last = mainhooks::guideLastStep();
    // The guide goes before the module offer: 39 leads to 40, 66 to 67, and both return so that no
    // card covers the step.
    if (last == kStepFirst) {
        mainhooks::guideShowStep(kStepFirst + 1);
        return;
    }
    if (last == kStepSecond) {
        mainhooks::guideShowStep(kStepSecond + 1);
        return;
    }
    if (const int module = offeredModule(oldLevel_, newLevel_); module != 0) {
        ZNGOpenModulePrompt::show(ZUtility::EZModuleOpenType{module});
        return;
    }
    // Reached when neither a guide step nor a module offer followed; without a visible task strip
    // nothing happens.
    auto* main = ZMainScene::getMainScene();
    if (auto* strip = main ? dynamic_cast<ZEveryTaskUI*>(main->everyTaskUI()) : nullptr; strip && strip->isVisible())
        strip->refreshTaskTip();
}
