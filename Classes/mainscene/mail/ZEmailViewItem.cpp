/*
 * Builds a row from its own copy of a mail and handles the tap on it. The constructor places all
 * pictures and labels at once, with the text shortened by previewOf, which steps through it by
 * characterLength. OnClick works on the list, held weakly in target_: it sends the read message
 * for an unread mail, then adds the popup to the list and hands it changed_.
 */
#include "mainscene/mail/ZEmailViewItem.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mainscene/mail/ZEmailPrompt.h"
#include "mainscene/mail/ZMailIds.h"

using namespace mailui;

namespace {

constexpr engine::Color kYellow{255, 255, 0};
constexpr float kPreviewSize = 22;
constexpr int kPopupZ = 10;

}

ZEmailViewItem* ZEmailViewItem::create(const ZSystemEmailData& mail, engine::Node* target, ZSenderCallback changed)
{
    return engine::make<ZEmailViewItem>(mail, target, std::move(changed));
}

ZEmailViewItem::ZEmailViewItem(const ZSystemEmailData& mail, engine::Node* target, ZSenderCallback changed)
    : mail_(mail), target_(target), changed_(std::move(changed))
{
    setName("mailRow");
    build();
}

size_t ZEmailViewItem::characterLength(unsigned char lead)
{
    // The limits follow the UTF-8 lead bytes: 0xE4 is 228, above 223, so its character takes 3
    // bytes. ASCII and stray continuation bytes (128 to 191) count as 1, so the walk in previewOf
    // moves forward on any input.
    if (lead > 239)
        return 4;
    if (lead > 223)
        return 3;
    if (lead > 191)
        return 2;
    return 1;
}

std::string ZEmailViewItem::previewOf(std::string_view content, float width)
{
    std::string preview;
    float taken = 0;
    size_t at = 0;
    while (at < content.size()) {
        // Stops as soon as a character as wide as the font size would reach the limit: with a
        // width of 100 and size 22, nothing more is added once 78 is taken.
        if (taken + kPreviewSize >= width)
            break;
        // A character cut at the text's end is taken as far as the text goes.
        const size_t length = std::min(characterLength(static_cast<unsigned char>(content[at])), content.size() - at);
        const std::string_view character = content.substr(at, length);
        taken += engine::Label::measure(character, ui::kFont, kPreviewSize);
        preview += character;
        at += length;
    }
    if (engine::Label::measure(content, ui::kFont, kPreviewSize) > width)
        preview += "...";
    return preview;
}

void ZEmailViewItem::build()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/emailView.plist", false);
    sprites->addPlistFile("pic/emailIcon.plist", false);
    ui::addSprite(*this, kRowBg, "evEmailItemBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kRowEnvelope, mail_.read ? "ei0013.png" : "ei0012.png", ui::Fit::Stretch);
    if (!mail_.read)
        ui::addSprite(*this, kRowNew, "evNewIcon.png", ui::Fit::Stretch);
    const ui::TextStyle left{.size = 26, .color = kYellow, .anchor = {0, 0.5f}};
    ui::addLabel(*this, kRowTitle, ZUtility::GBKToUTF8(mail_.title), left);
    if (mail_.hasAttachments)
        ui::addSprite(*this, kRowClip, "evFuJianIcon.png", ui::Fit::Stretch);
    ui::addLabel(*this, kRowDate, ZUtility::getTimeInfoStr(mail_.time),
                 {.size = 20, .color = kYellow, .anchor = {0, 0.5f}});
    ui::addLabel(*this, kRowContentLabel, ui::text("neirong"), {.size = 22, .anchor = {0, 0.5f}});
    const float width = ui::size(kRowPreview).width;
    auto* preview =
        ui::addLabel(*this, kRowPreview, previewOf(mail_.content, width), {.size = kPreviewSize, .anchor = {0, 0.5f}});
    // The label is anchored at its left edge, while the element's point is taken as the centre:
    // with a centre of 300 and a width of 400, the text starts at 100.
    preview->setPositionX(ui::point(kRowPreview).x - width / 2);
}

bool ZEmailViewItem::isCanClick()
{
    return ZScrollCell::isCanClick();
}

void ZEmailViewItem::OnClickAfter()
{
    ZScrollCell::OnClickAfter();
}

void ZEmailViewItem::OnClick()
{
    auto* list = target_.get();
    // The weak pointer is empty once the list is gone; then no message is sent and no popup opens.
    if (!list)
        return;
    if (!mail_.read)
        net::send(kReadMsg, int64_t{mail_.mailId});
    // The whole 64-bit id: a cut one finds no mail, or another.
    auto* popup = ZEmailPrompt::create(mail_.mailId, list, changed_);
    list->addChild(popup, kPopupZ);
}
