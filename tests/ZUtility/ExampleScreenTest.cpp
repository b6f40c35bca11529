// How a screen reads when it is written with the toolkit's helpers: named elements, one line per picture and label,
// texts from the text table, a countdown, a request and the refusal of its reply.
#include "ZUtility/ZUtility.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tests/support/game/Player.h"

#include <gmock/gmock.h>

namespace {

constexpr ElementId kBannerPage{102048};
constexpr ElementId kBannerPicture{102049};
constexpr ElementId kBannerDots{102050};
constexpr ZNetMsg kUnlockMsg{8, 90};
constexpr int kLockedGrade = 2;

/// A banner over the home view that counts down to a hero's unlock and asks the server for it.
class ZUnlockBanner : public engine::Node {
public:
    static ZUnlockBanner* create(int64_t opensInMs)
    {
        auto* banner = engine::make<ZUnlockBanner>();
        banner->left_ = opensInMs;
        banner->build();
        return banner;
    }

    void build()
    {
        auto* page = ui::addPanel(*this, kBannerPage, ZUtility::fbBgPicture(2));
        ui::addSprite(*page, kBannerPicture, ZUtility::heroInSideBoxPicture(13));
        ui::addSprite(*page, kBannerPicture, ZUtility::heroOutSideBoxPicture(13), ui::Fit::Natural, 1);
        countdown_ = ui::addLabel(*page, kBannerPicture, ui::hoursMinutesSeconds(left_),
                                  {.size = 22, .color = {255, 240, 0}}, 2);
        notice_ = ui::addLabel(*this, kBannerDots, ZUtility::getStringFromEvoNum(kLockedGrade), {.size = 26});
        schedule(&ZUnlockBanner::tick, 1);
    }

    std::unique_ptr<ZByteBuffer> unlockRequest(int32_t heroCode) const { return net::request(kUnlockMsg, heroCode); }

    // The server sends the new hero first, so the reply only has to say so.
    void unlockReply(ZByteBuffer* reply)
    {
        if (net::showRefusal<int16_t>(*reply))
            return;
        countdown_->setString(ui::format("%d", reply->readInt()));
    }

    engine::Label* notice() const { return notice_; }
    engine::Label* countdown() const { return countdown_; }

private:
    void tick(float)
    {
        left_ -= 1000;
        countdown_->setString(ui::hoursMinutesSeconds(left_));
    }

    int64_t left_ = 0;
    engine::Label* notice_ = nullptr;
    engine::Label* countdown_ = nullptr;
};

TEST(ExampleScreen, ABannerBuiltFromTheLayoutCountsDownAndReadsItsReply)
{
    support::Player player("toolkit");
    auto* scene = engine::Director::instance().runningScene();
    auto* banner = ZUnlockBanner::create(3723000);
    // Screens stand on the screen's centre, where the layout's points start.
    banner->setPosition(engine::Director::instance().winSize().center());
    scene->addChild(banner);
    player.wait(0.1);
    EXPECT_TRUE(player.sees("01:02:03"));
    EXPECT_TRUE(player.sees("Evolve the hero first to grade 3"));
    player.wait(2);
    EXPECT_EQ(banner->countdown()->string(), "01:02:01");
    player.shoot("helpers-banner");

    EXPECT_EQ(banner->unlockRequest(31)->bytes(), std::string("\x08\x00\x5a\x00\x1f\x00\x00\x00", 8));
    ZByteBuffer refused;
    refused.writeShort(3);
    refused.writeString("Not yet");
    banner->unlockReply(&refused);
    EXPECT_EQ(banner->countdown()->string(), "01:02:01") << "a refusal changes nothing";
    ZByteBuffer accepted;
    accepted.writeShort(0);
    accepted.writeInt(31);
    banner->unlockReply(&accepted);
    EXPECT_EQ(banner->countdown()->string(), "31");
}

}
