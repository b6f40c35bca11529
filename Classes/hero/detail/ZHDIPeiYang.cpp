/*
 * Runs the training page with its three parts for level, evolution and star. build() creates the
 * widgets once; refreshHeroPeiYang() then stores the hero's id and has three helpers set the bars,
 * marks, glows and buttons from the hero and the player's items. The marks and glows double as the
 * page's state, because materialEnough(), evolutionGlowing() and advancementGlowing() read their
 * visibility and so answer for the last refresh. The button callbacks work with the stored id and
 * open the matching growth screen.
 */
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/animation/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "hero/ZHeroGuide.h"
#include "hero/ZHeroScreens.h"
#include "hero/detail/ZHDIPages.h"

#include <cmath>

namespace {

constexpr ElementId kLevelButton{116001};
constexpr ElementId kLevelBar{116002};
constexpr ElementId kEvolutionButton{116003};
constexpr ElementId kFirstMaterial{116004};
constexpr ElementId kSecondMaterial{116005};
constexpr ElementId kAdvanceButton{116008};
constexpr ElementId kStarBar{116009};
constexpr ElementId kLevelLabel{116010};
constexpr ElementId kStarLabel{116011};
constexpr ElementId kLevelMax{116012};
constexpr ElementId kStarMax{116013};
constexpr ElementId kEvolutionGlow{116015};
constexpr ElementId kAdvanceGlow{116016};
// Loading and releasing both use this string, so the two glows count as two loads of the same
// resource.
constexpr const char* kGlow = "ea/UI_anniu.ExportJson,100";

// Needs the player to be loaded already, as the pointer is dereferenced directly.
ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

}

ZHDIPeiYang* ZHDIPeiYang::create()
{
    auto* page = engine::make<ZHDIPeiYang>();
    page->build();
    return page;
}

// Gives back one reference for each glow that build() managed to load: two normally, fewer if a
// load returned null.
ZHDIPeiYang::~ZHDIPeiYang()
{
    for (; glowReferences_ > 0; --glowReferences_)
        ZSpriteManager::instance()->removeRoleArmatureRes(kGlow, true);
}

void ZHDIPeiYang::build()
{
    // Takes the callback as a member pointer, so the three buttons differ only in element, type
    // and handler.
    auto button = [this](ElementId element, ButtonType type, void (ZHDIPeiYang::*press)(engine::Node*)) {
        auto* made = ZButtonManager::createButton(type, ui::point(element), ui::size(element), {this, press},
                                                  ui::kScreenPriority);
        addChild(made);
        return made;
    };
    auto glow = [this](ElementId element) -> engine::Armature* {
        auto* armature = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kGlow, 1, engine::kWhite);
        if (!armature)
            return nullptr;
        // Counted only after the null check, so that a failed load is not released later.
        ++glowReferences_;
        armature->animation().play("UI_anniu02", true);
        ui::place(*armature, element);
        // The animation already plays while hidden; a refresh only has to switch the visibility.
        armature->setVisible(false);
        addChild(armature, 1);
        return armature;
    };
    levelButton_ = button(kLevelButton, ButtonType::LevelUp, &ZHDIPeiYang::levelCallback);
    levelButton_->setName("trainLevel");
    // If no bar is made, levelBar_ stays null and the refresh leaves the bar out, which is why its
    // uses are guarded.
    if (auto* bar = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::HeroDetailInfoHeroLevel, 0,
                                                                   ui::size(kLevelBar))) {
        levelBar_ = bar;
        ui::place(*bar, kLevelBar);
        addChild(bar);
    }
    levelLabel_ = ui::addLabel(*this, kLevelLabel, "0/0", {.size = 18}, 1);
    levelMax_ = ui::addSprite(*this, kLevelMax, "hdiMaxText.png", ui::Fit::Stretch, 1);
    if (levelMax_)
        levelMax_->setVisible(false);

    evolutionButton_ = button(kEvolutionButton, ButtonType::Evolution, &ZHDIPeiYang::evolutionCallback);
    evolutionButton_->setName("trainEvolve");
    evolutionGlow_ = glow(kEvolutionGlow);
    // Only the first two material places are laid out; the other three continue at the same
    // distance.
    const float step = ui::point(kSecondMaterial).x - ui::point(kFirstMaterial).x;
    for (size_t k = 0; k < 5; ++k) {
        const engine::Point at{ui::point(kFirstMaterial).x + step * static_cast<float>(k), ui::point(kFirstMaterial).y};
        enough_[k] = ui::addSprite(*this, kFirstMaterial, "hdiDownPeiYangEvo1.png", ui::Fit::Stretch, 0);
        // At the start the missing marks are visible and the enough marks hidden, so
        // materialEnough() is false for all five until the first refresh.
        missing_[k] = ui::addSprite(*this, kFirstMaterial, "hdiDownPeiYangEvo2.png", ui::Fit::Stretch, 1);
        if (enough_[k]) {
            enough_[k]->setPosition(at);
            enough_[k]->setVisible(false);
        }
        if (missing_[k])
            missing_[k]->setPosition(at);
    }

    advancedButton_ = button(kAdvanceButton, ButtonType::Advancement, &ZHDIPeiYang::advancedCallback);
    advancedButton_->setName("trainAdvance");
    advancedGlow_ = glow(kAdvanceGlow);
    if (auto* bar = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::HeroDetailInfoHeroAdv, 0,
                                                                   ui::size(kStarBar))) {
        starBar_ = bar;
        ui::place(*bar, kStarBar);
        addChild(bar);
    }
    starLabel_ = ui::addLabel(*this, kStarLabel, "0/0", {.size = 18}, 1);
    starMax_ = ui::addSprite(*this, kStarMax, "hdiMaxText.png", ui::Fit::Stretch, 1);
    if (starMax_)
        starMax_->setVisible(false);
}

void ZHDIPeiYang::refreshHeroPeiYang(const ZHero& hero)
{
    // The callbacks act on this id, so it has to change together with what the page shows.
    heroId_ = hero.id;
    refreshLevel(hero);
    refreshEvolution(hero);
    refreshAdvancement(hero);
}

void ZHDIPeiYang::refreshLevel(const ZHero& hero)
{
    // At the cap the percentage gives way to the max picture and the bar is full, whatever energy
    // the hero holds.
    const bool below = hero.level < hero.levelCap;
    if (levelMax_)
        levelMax_->setVisible(!below);
    levelLabel_->setVisible(below);
    // A hero whose next level needs nothing shows as full rather than as a division by zero.
    const double f = !below                ? 1.0
                     : hero.energyNeed > 0 ? static_cast<double>(hero.energy) / static_cast<double>(hero.energyNeed)
                                           : 1.0;
    if (levelBar_)
        levelBar_->percentValue(static_cast<float>(f), false);
    // Cut off rather than rounded, so that 100% is not shown too early: 199 of 200 energy is 99.5
    // and shows as 99%, and 50 of 200 shows as 25%.
    levelLabel_->setString(ui::format("%d%%", static_cast<int>(std::trunc(f * 100))));
}

void ZHDIPeiYang::showAllEnough()
{
    for (auto& mark : enough_)
        if (mark)
            mark->setVisible(true);
    // The missing marks go too, so that nothing shows as lacking where nothing is asked for.
    for (auto& mark : missing_)
        if (mark)
            mark->setVisible(false);
}

// Sets the marks, the button and the glow. The button works whenever there is an evolution row,
// even if level or materials fall short; the glow needs both to suffice. At the top grade, or
// without a row, the button is off and nothing glows.
void ZHDIPeiYang::refreshEvolution(const ZHero& hero)
{
    bool ready = false;
    const ZHeroEvConTable* row = hero.grade < hero.maxGrade
                                     ? zstate::findRow<ZHeroEvConTable>(static_cast<unsigned>(hero.evolveConditionId))
                                     : nullptr;
    if (row) {
        evolutionButton_->setIsCanClick(true);
        ready = hero.level >= hero.evolveLevel;
        // Runs before the loop so that places beyond the last material end up as complete instead
        // of keeping the marks of the previous hero.
        showAllEnough();
        const size_t n = std::min<size_t>({row->materialCodes.size(), row->materialCounts.size(), 5});
        for (size_t i = 0; i < n; ++i) {
            // With needs of 3 and 1 and a stock of 3 and 0, the first mark is complete, the second
            // is missing, the other three stay complete, and ready becomes false.
            const bool enough = me().getItemNum(row->materialCodes[i]) >= row->materialCounts[i];
            if (enough_[i])
                enough_[i]->setVisible(enough);
            if (missing_[i])
                missing_[i]->setVisible(!enough);
            ready = ready && enough;
        }
    } else {
        evolutionButton_->setIsCanClick(false);
        showAllEnough();
    }
    if (evolutionGlow_)
        evolutionGlow_->setVisible(ready);
}

// Below the star limit this shows stones owned against stones needed; at the limit it shows the
// max picture and a full bar and turns the button off. Both branches set every widget, since the
// previous hero may have left the other state.
void ZHDIPeiYang::refreshAdvancement(const ZHero& hero)
{
    if (hero.star < hero.starCount) {
        advancedButton_->setIsCanClick(true);
        if (starMax_)
            starMax_->setVisible(false);
        starLabel_->setVisible(true);
        const int owned = me().getItemNum(hero.soulStoneCode);
        const int needed = hero.starStoneNeed;
        // 10 of 40 stones fill a quarter of the bar and read "10/40". A need of 0 would divide by
        // zero, so it counts as full, and the glow below comes on as well.
        if (starBar_)
            starBar_->percentValue(needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 1, false);
        starLabel_->setString(ui::format("%d/%d", owned, needed));
        if (advancedGlow_)
            advancedGlow_->setVisible(owned >= needed);
    } else {
        advancedButton_->setIsCanClick(false);
        if (advancedGlow_)
            advancedGlow_->setVisible(false);
        if (starMax_)
            starMax_->setVisible(true);
        starLabel_->setVisible(false);
        if (starBar_)
            starBar_->percentValue(1, false);
    }
}

// An index past the five marks gives false. A place the recipe doesn't use gives true, because
// refreshEvolution() marks it complete.
bool ZHDIPeiYang::materialEnough(size_t i) const
{
    return i < enough_.size() && enough_[i] && enough_[i]->isVisible();
}

bool ZHDIPeiYang::evolutionGlowing() const
{
    return evolutionGlow_ && evolutionGlow_->isVisible();
}

bool ZHDIPeiYang::advancementGlowing() const
{
    return advancedGlow_ && advancedGlow_->isVisible();
}

void ZHDIPeiYang::levelCallback(engine::Node* /*sender*/)
{
    ZHero* hero = me().getHeroByHeroId(heroId_);
    // The hero may no longer be among the player's heroes since the last refresh; the press is
    // then ignored.
    if (!hero)
        return;
    const ZPlayerTable* row = zstate::findRow<ZPlayerTable>(static_cast<unsigned>(me().level));
    // The player's cap is tested first, so it decides the message when both caps are reached. With
    // a player cap of 30 and a hero cap of 40, a hero of level 30 gets this toast. Without a row
    // for the player's level only the hero's own cap counts.
    if (row && hero->level >= row->heroLevelCap) {
        heroscreens::toast(ui::text("jssjhkjxsj"), true);
    } else if (hero->level < hero->levelCap) {
        // The guide is closed only on the path that opens the growth screen; after a toast it
        // stays as it was.
        heroguide::closeIfOpen(42);
        heroscreens::openGrowthScreen(heroscreens::Growth::Level, heroId_);
    } else {
        heroscreens::toast(ui::text("yxjjhkjxsj"), true);
    }
}

// Level and materials are not tested here; refreshEvolution() only turns the button off when there
// is no evolution row.
void ZHDIPeiYang::evolutionCallback(engine::Node* /*sender*/)
{
    heroguide::closeIfOpen(45);
    heroscreens::openGrowthScreen(heroscreens::Growth::Evolution, heroId_);
}

// Opens the screen even with too few stones, since refreshAdvancement() turns the button off only
// at the star limit.
void ZHDIPeiYang::advancedCallback(engine::Node* /*sender*/)
{
    heroguide::closeIfOpen(69);
    heroscreens::openGrowthScreen(heroscreens::Growth::Advancement, heroId_);
}
