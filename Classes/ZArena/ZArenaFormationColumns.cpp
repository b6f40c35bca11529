// The two columns of the arena formation screen: the player's arena teams on the left, the opponent's on the right.
#include "ZArena/ZAreanaHeroItem.h"
#include "ZArena/ZArenaBattleFormation.h"
#include "ZArena/ZArenaRace.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr ElementId kOwnPlace{201004};
constexpr ElementId kOwnPlaceNext{201005};
constexpr ElementId kOwnLevel{201006};
constexpr ElementId kOwnName{201007};
constexpr ElementId kOwnGrade{201008};
constexpr ElementId kOwnPowerIcon{201009};
constexpr ElementId kOwnPower{201010};
constexpr ElementId kEnemyPlace{201011};
constexpr ElementId kEnemyLevel{201012};
constexpr ElementId kEnemyName{201013};
constexpr ElementId kEnemyGrade{201014};
constexpr ElementId kEnemyPowerIcon{201015};
constexpr ElementId kEnemyPower{201016};
// Gives only a size here: the click area over each team place of both columns.
constexpr ElementId kCardFrame{199007};

// Left edge, vertical middle: texts of different lengths then start at the same x and grow to the
// right.
constexpr engine::Point kLeft{0, 0.5f};

ZPlayer& me()
{
    return *ZPlayerManager::instance()->player;
}

// The distance between two team places, measured on the first two places of the left column and
// used for both columns, so their rows have the same spacing. It is first minus next because the
// places go down the screen: with y 500 and 380 the step is 120, and the place with index 2 lies
// at 500 - 2 * 120 = 260.
float placeStep()
{
    return ui::point(kOwnPlace).y - ui::point(kOwnPlaceNext).y;
}

// Takes the score already divided by 100. A score that no arena band holds gives an empty picture
// name; nothing is added then and the result is null, so callers must accept null.
engine::Node* addGrade(engine::Node& parent, ElementId element, double score)
{
    const std::string picture = ZArenaRaceContainer::queryGridLitImgFromTable(static_cast<float>(score));
    if (picture.empty())
        return nullptr;
    auto* sprites = ZSpriteManager::instance();
    // A name with a comma is a picture description that has to be parsed; one without is looked up
    // directly as a frame name.
    auto* sprite = picture.find(',') != std::string::npos ? sprites->parseSpriteFormPlistFile(picture)
                                                          : sprites->spriteFromPlistFile(picture);
    if (sprite) {
        ui::place(*sprite, element);
        parent.addChild(sprite);
    }
    return sprite;
}

// Returns the digits only; the icon is left to the parent. The opponent's column has to remove its
// icon again, so it adds icon and digits itself instead of calling this.
engine::Node* addPower(engine::Node& parent, ElementId icon, ElementId number, int64_t power)
{
    auto* picture = ui::addSprite(parent, icon, "nType6_m.png");
    if (picture)
        picture->setAnchorPoint(kLeft);
    auto* digits = ZNumberManager::createNumber(ZNumberManager::ENMNBType::CombatPower, ui::format("%lld", power), 24,
                                                ZNumberManager::ENMNBDirection::FromLeft);
    ui::place(*digits, number);
    parent.addChild(digits);
    return digits;
}

}

// Fills the left column from the player's own data. The power shown is the sum over the middle
// heroes alone, the same heroes whose cards are drawn; a place without one adds nothing.
void ZArenaBattelFormationContainer::refreshOwnIfo()
{
    const auto& player = me();
    ui::addLabel(*this, kOwnLevel, ui::format("LV.%d", player.level), {.size = 22, .anchor = kLeft});
    ui::addLabel(*this, kOwnName, player.name,
                 {.size = 22, .color = ZUtility::getColorFromVipLevel(player.vipLevel), .anchor = kLeft});
    // Scores are stored as hundredths, while the bands are looked up in whole units: 123456
    // becomes 1234.56.
    addGrade(*this, kOwnGrade, static_cast<double>(player.arenaScore) / 100.0);
    const auto teams = player.getArenaHero();
    // A wrong number of teams is logged and the column is still built. The loop runs to the
    // player's formation count, not to the number of teams, which is why each index is checked
    // before use.
    if (teams.size() != 3)
        engine::logError("Team num must be 3");
    int64_t power = 0;
    for (int i = 0; i < player.formationCount; ++i) {
        const engine::Point at{ui::point(kOwnPlace).x, ui::point(kOwnPlace).y - static_cast<float>(i) * placeStep()};
        const auto index = static_cast<size_t>(i);
        const ZHero* middle = index < teams.size() && teams[index].size() > 1 ? teams[index][1] : nullptr;
        if (middle) {
            auto* card = ZAreanaHeroItem::create(middle, false, true);
            card->setPosition(at);
            addChild(card);
            power += middle->combatPower;
        } else if (auto* add = ZSpriteManager::instance()->spriteFromPlistFile("arnAdd.png")) {
            add->setPosition(at);
            addChild(add);
        }
        // The button has no picture of its own. It is added for filled and empty places alike, so
        // an empty place can be tapped as well.
        auto* button =
            ZButton::create(at, ui::size(kCardFrame), nullptr, nullptr,
                            {this, &ZArenaBattelFormationContainer::headTickMyCallBack}, ui::kScreenPriority);
        button->setName("arenaOwnTeam" + std::to_string(i));
        addChild(button);
    }
    addPower(*this, kOwnPowerIcon, kOwnPower, power);
}

// Can be called again when the opponent changes: the nodes of the last call are held in
// enemyNodes_ and are removed before the column is built anew. Whatever is added here must go
// through keep, or it would stay on screen under the next opponent's data.
void ZArenaBattelFormationContainer::refreshEnemyIfo()
{
    const SPArenaBattlePlayerInfo enemy = revengeMode() ? me().revengeEnemy : me().arenaEnemy;
    for (const char* sheet : {"pic/arenaUI.plist", "pic/number.plist"})
        ZSpriteManager::instance()->addPlistFile(sheet, false);
    for (auto& node : enemyNodes_)
        node->removeFromParent();
    enemyNodes_.clear();
    // Accepts null, which addGrade returns for a score without a band.
    auto keep = [this](engine::Node* node) {
        if (node)
            enemyNodes_.emplace_back(node);
    };
    keep(ui::addLabel(*this, kEnemyLevel, ui::format("LV.%d", enemy.level), {.size = 22, .anchor = kLeft}));
    auto* name = ui::addLabel(*this, kEnemyName, enemy.name,
                              {.size = 22, .color = ZUtility::getColorFromVipLevel(enemy.vipLevel), .anchor = kLeft});
    name->setName("arenaEnemyName");
    keep(name);
    keep(addGrade(*this, kEnemyGrade, static_cast<double>(enemy.arenaScore) / 100.0));
    // The number of places follows from the opponent's level, not from the teams in the data. A
    // row with 2 gives 2 places, one with 5 is cut to 3, and a level without a row gives none.
    const auto* levelRow = ZStaticTableManager::instance()->getRecord<ZPlayerTable>(static_cast<unsigned>(enemy.level));
    const int places = std::min(levelRow ? levelRow->formationCount : 0, 3);
    for (int i = 0; i < places; ++i) {
        const auto index = static_cast<size_t>(i);
        SPHeroInfo info;
        if (index < enemy.teams.size() && enemy.teams[index].size() > 1) {
            const SPHeroInfo& middle = enemy.teams[index][1];
            info.heroId = middle.heroId;
            info.heroCode = middle.heroCode;
            info.level = middle.level;
            info.values[SPHeroInfo::Grade] = middle.values[SPHeroInfo::Grade];
            info.values[SPHeroInfo::Star] = middle.values[SPHeroInfo::Star];
        }
        const engine::Point at{ui::point(kEnemyPlace).x,
                               ui::point(kEnemyPlace).y - static_cast<float>(i) * placeStep()};
        // Id 0 marks a place without a middle hero: no card is drawn, but the button below is
        // still added.
        if (info.heroId != 0) {
            const ZHero hero(info);
            auto* card = ZAreanaHeroItem::create(&hero, false, true);
            card->overturnHeroImg();
            card->setPosition(at);
            addChild(card);
            keep(card);
        }
        auto* button =
            ZButton::create(at, ui::size(kCardFrame), nullptr, nullptr,
                            {this, &ZArenaBattelFormationContainer::headTickEnergyCallBack}, ui::kScreenPriority);
        button->setName("arenaEnemyTeam" + std::to_string(i));
        addChild(button);
        keep(button);
    }
    if (auto* icon = ui::addSprite(*this, kEnemyPowerIcon, "nType6_m.png")) {
        icon->setAnchorPoint(kLeft);
        keep(icon);
    }
    // This total comes with the opponent's data; unlike the left column's, it is not summed from
    // the cards.
    auto* digits = ZNumberManager::createNumber(ZNumberManager::ENMNBType::CombatPower,
                                                ui::format("%lld", static_cast<long long>(enemy.combatPower)), 24,
                                                ZNumberManager::ENMNBDirection::FromLeft);
    ui::place(*digits, kEnemyPower);
    addChild(digits);
    keep(digits);
}
