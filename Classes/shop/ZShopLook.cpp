/*
 * Gives the shop's screens one way to get pictures, scale them, play effects and queue toasts, so
 * that the sound setting and the toast queue are respected in one place.
 */
#include "shop/ZShopLook.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"

#include <string>

namespace shoplook {

engine::Sprite* sprite(std::string_view picture)
{
    if (picture.empty())
        return nullptr;
    auto* sprites = ZSpriteManager::instance();
    return picture.find(',') == std::string_view::npos ? sprites->spriteFromPlistFile(picture)
                                                       : sprites->parseSpriteFormPlistFile(picture);
}

void fitTo(engine::Node& node, engine::Size box)
{
    const engine::Size own = node.contentSize();
    // A node without width or height keeps its scale, which avoids a division by zero. A 50 by 100
    // picture in a 100 by 100 box gets scales 2 and 1, so its proportions may change.
    if (own.width > 0 && own.height > 0) {
        node.setScaleX(box.width / own.width);
        node.setScaleY(box.height / own.height);
    }
}

void playEffect(std::string_view file)
{
    if (ZUtility::instance()->soundOn)
        engine::audio::playEffect(std::string(file));
}

void toast(std::string_view text, int colour)
{
    ui::queueToast(ZPromtInfo::create(text, colour, "", "", 0));
}

void markupToast(std::string_view text)
{
    ui::queueToast(ZPromtInfo::create(0, text));
}

void refusalSound()
{
    playEffect("music/click_shibai.mp3");
}

}
