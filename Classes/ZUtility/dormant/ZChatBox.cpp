#include "ZUtility/dormant/ZChatBox.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/render/Sprite.h"

namespace {

// The pieces are frames of the chat sheet, named by the file names of the pictures they came from.
constexpr const char* kSheet = "pic/chatBox.plist";

// The corners stand this far outside the body's corners; the edges reach out to the corners' rims.
constexpr float kCornerOut = 3;

engine::Sprite* piece(engine::Node& box, const char* name, engine::Point at, engine::Size size)
{
    std::string_view frame(name);
    frame.remove_prefix(frame.rfind('/') + 1);
    engine::Sprite* picture = ZSpriteManager::instance()->spriteFromPlistFile(std::string(frame));
    if (!picture)
        return nullptr;
    const engine::Size own = picture->contentSize();
    if (size.width > 0 && own.width > 0 && own.height > 0) {
        picture->setScaleX(size.width / own.width);
        picture->setScaleY(size.height / own.height);
    }
    picture->setPosition(at);
    box.addChild(picture);
    return picture;
}

}

ZChatBox* ZChatBox::create(int type, engine::Size size)
{
    auto* box = engine::make<ZChatBox>();
    if (type == 1)
        box->build({"pic/chWhitePng1.png", "pic/chWhitePng2.png", "pic/chWhitePng3.png", "pic/chWhitePng3.png"}, size);
    else
        box->build({"pic/cbPng1.png", "pic/cbPng2.png", "pic/cbPng3.png", "pic/cbPng4.png"}, size);
    return box;
}

void ZChatBox::build(const Pieces& pieces, engine::Size size)
{
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    setContentSize({size.width + 2 * kMargin, size.height + 2 * kMargin});
    const engine::Point centre = contentSize().center();
    const float halfW = size.width / 2;
    const float halfH = size.height / 2;
    const engine::Sprite* probe = nullptr;

    piece(*this, pieces.body, centre, size);
    for (const float sx : {-1.0f, 1.0f})
        for (const float sy : {-1.0f, 1.0f})
            probe = piece(*this, pieces.corner,
                          centre + engine::Point(sx * (halfW + kCornerOut), sy * (halfH + kCornerOut)), {});
    // The corner pictures are round: the edges reach out to their rims and along to their centres.
    const float rim = kCornerOut + (probe ? probe->contentSize().width / 2 : 0);
    const engine::Size across{size.width + 2 * kCornerOut, rim};
    const engine::Size upright{rim, size.height + 2 * kCornerOut};
    piece(*this, pieces.edge, centre + engine::Point(0, halfH + rim / 2), across);
    piece(*this, pieces.edge, centre - engine::Point(0, halfH + rim / 2), across);
    piece(*this, pieces.edge, centre + engine::Point(halfW + rim / 2, 0), upright);
    piece(*this, pieces.edge, centre - engine::Point(halfW + rim / 2, 0), upright);
    piece(*this, pieces.tail, {kMargin, kMargin / 2}, {});
}
