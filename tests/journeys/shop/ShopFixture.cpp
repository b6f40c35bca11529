#include "tests/journeys/shop/ShopFixture.h"

#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZRows.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "shop/view/ZShopView.h"
#include "tests/support/engine/Screen.h"

namespace shopjourney {

ShopJourney::ShopJourney() : SignedIn("shop", true)
{
    // Fixed dice: every pick takes the last choice, so a diamond draw's sure hero comes last, no other hero comes,
    // and gold draws bring the last item of the list.
    server.setDrawRoll([](uint32_t bound) { return bound == 0 ? 0u : bound - 1; });
    // Quick purchases bring their plain amount.
    server.setPurchaseMultiplier(1);
}

void ShopJourney::expectSheetsOfOtherScreens()
{
    // The heads of the heroes and the icons of the items come with the hero and bag screens. Until their sheets are
    // in the pack, the results of a draw show without them.
    auto& log = player.app().contentLog();
    const auto expectMissing = [&](const std::string& picture) {
        const auto comma = picture.find(',');
        if (comma == std::string::npos)
            return;
        const std::string sheet = picture.substr(0, comma);
        if (std::filesystem::exists(std::filesystem::path(CONTENT_DIR) / sheet))
            return;
        log.expect("sheet", sheet);
        log.expect("frame", picture.substr(comma + 1));
    };
    zstate::forEachRow<ZHeroTable>([&](const ZHeroTable& row) {
        for (const auto& head : row.headIcons)
            expectMissing(head);
    });
    zstate::forEachRow<ZItemTable>([&](const ZItemTable& row) { expectMissing(row.icon); });
}

void ShopJourney::signInShopper(const Change& change)
{
    expectSheetsOfOtherScreens();
    signIn([&](localserver::Role& role) {
        role.profile.guideStep = localserver::kGuideFinished;
        if (change)
            change(role);
    });
}

ZShopView* ShopJourney::shop()
{
    auto* layer = ZMainScene::getMainScene();
    return layer ? dynamic_cast<ZShopView*>(layer->curShowNode()) : nullptr;
}

ZShopView& ShopJourney::openShop()
{
    tapButton("menuShop");
    EXPECT_TRUE(stepUntil([this] { return shop() != nullptr; })) << "the store button opened no shop";
    player.wait(0.5);
    return *shop();
}

bool ShopJourney::waitFor(std::string_view name)
{
    return stepUntil([name] {
        const auto* node = support::findByName(name);
        return node && support::isShown(*node);
    });
}

int ShopJourney::playDrawToTheEnd()
{
    int reveals = 0;
    const bool ended = stepUntil(
        [&] {
            if (const auto* close = support::findByName("revealClose"); close && support::isShown(*close)) {
                tapButton("revealClose");
                ++reveals;
                return false;
            }
            const auto* ok = support::findByName("drawOk");
            return ok && support::isShown(*ok) && !support::findByName("heroReveal");
        },
        std::chrono::seconds(30));
    EXPECT_TRUE(ended) << "the draw never reached its confirm dialog";
    return reveals;
}

localserver::Role ShopJourney::storedRole()
{
    auto role = server.role(accountId);
    EXPECT_TRUE(role.has_value());
    return role.value_or(localserver::Role{});
}

}
