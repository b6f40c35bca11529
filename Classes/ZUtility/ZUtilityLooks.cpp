// Quality colours and frames, one-colour sprites and the opaque-pixel touch test.
#include "ZUtility/ZUtility.h"

#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <array>

namespace {

// The trailing comma is part of the picture format: appending a frame gives
// "pic/publicBox.plist,pbBlueBg.png".
constexpr const char* kBoxSheet = "pic/publicBox.plist,";
constexpr uint8_t kOpaqueAlpha = 4;

// Indexed by Quality, so the order must match that enum.
constexpr engine::Color kQualityColours[] = {
    engine::kWhite, {0, 255, 18}, {0, 192, 255}, {240, 0, 255}, {255, 138, 0},
};

enum Quality { kNone = 0, kGreen = 1, kBlue = 2, kPurple = 3, kOrange = 4 };

// By evolution grade 0..13; any other grade looks like grade 0.
constexpr std::array<const char*, 14> kHeroInSide = {
    "pbWriteBg.png",  "pbGreenBg.png",  "pbGreenBg.png",  "pbGreenBg.png",  "pbBlueBg.png",
    "pbBlueBg.png",   "pbBlueBg.png",   "pbBlueBg.png",   "pbPurpleBg.png", "pbPurpleBg.png",
    "pbPurpleBg.png", "pbPurpleBg.png", "pbPurpleBg.png", "pbOrangeBg.png",
};
// The colours change at the same grades as in kHeroInSide and getHeroColorFromEvoNum, so the three
// must be changed together. Within a colour the box number rises with the grade: 4 and 5 use blue
// box 1, 6 uses box 2 and 7 uses box 3.
constexpr std::array<const char*, 14> kHeroOutSide = {
    "pbWriteBox1.png",  "pbGreenBox1.png",  "pbGreenBox1.png",  "pbGreenBox2.png",  "pbBlueBox1.png",
    "pbBlueBox1.png",   "pbBlueBox2.png",   "pbBlueBox3.png",   "pbPurpleBox1.png", "pbPurpleBox1.png",
    "pbPurpleBox2.png", "pbPurpleBox3.png", "pbPurpleBox4.png", "pbOrangeBox1.png",
};
// By item quality 0..4.
constexpr std::array<const char*, 5> kQualityBg = {
    "pbWriteBg.png", "pbGreenBg.png", "pbBlueBg.png", "pbPurpleBg.png", "pbOrangeBg.png",
};
constexpr std::array<const char*, 4> kFbBackgrounds = {
    "pic/fbChoose.plist,fcFbBg1.png",
    "pic/fbChoose.plist,fcFbBg2.png",
    "pic/fbChoose.plist,fcFbBg3.png",
    "pic/fbChoose.plist,fcFbBg4.png",
};

// A negative or too large index selects the fallback entry. The fallback itself is not checked, so
// it must be a valid index of the table.
template <size_t N>
const char* pick(const std::array<const char*, N>& table, int index, int fallback)
{
    return index >= 0 && index < static_cast<int>(N) ? table[static_cast<size_t>(index)]
                                                     : table[static_cast<size_t>(fallback)];
}

engine::Sprite* sprite(const std::string& picture)
{
    return ZSpriteManager::instance()->parseSpriteFormPlistFile(picture);
}

}

engine::Sprite* ZUtility::createSprite(uint8_t r, uint8_t g, uint8_t b, uint8_t a, int width, int height)
{
    // At least one pixel each way keeps the buffer from being empty, and keeps a negative size
    // from turning into a huge one in the casts below.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Four bytes for each pixel, in the order red, green, blue, alpha.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t at = 0; at < pixels.size(); at += 4) {
        pixels[at] = r;
        pixels[at + 1] = g;
        pixels[at + 2] = b;
        pixels[at + 3] = a;
    }
    return engine::Sprite::createWithTexture(engine::Texture::fromPixels(width, height, std::move(pixels)));
}

bool ZUtility::isClickRealSprite(engine::Sprite* sprite, engine::Point point)
{
    if (!sprite)
        return false;
    const engine::Size size = sprite->contentSize();
    // The point comes in relative to the centre, while the bounds start at a corner. In a 100 x 60
    // sprite, (0, 0) becomes (50, 30), and (-60, 0) becomes (-10, 30), which the bounds test
    // rejects before any pixel is looked up.
    const engine::Point local = point + size.center();
    if (!engine::Rect{{0, 0}, size}.contains(local))
        return false;
    return sprite->hitsOpaquePixel(local, kOpaqueAlpha);
}

engine::Color ZUtility::getColorValue(int kind)
{
    // Kind 0 and everything outside 1 to 4 give white, so callers may pass unchecked table values.
    return kind >= kGreen && kind <= kOrange ? kQualityColours[kind] : engine::kWhite;
}

int ZUtility::getHeroColorFromEvoNum(int grade)
{
    if (grade >= 1 && grade <= 3)
        return kGreen;
    if (grade >= 4 && grade <= 7)
        return kBlue;
    if (grade >= 8 && grade <= 12)
        return kPurple;
    return grade == 13 ? kOrange : kNone;
}

engine::Color ZUtility::getHeroColorValue(int grade)
{
    // Two steps: the grade is reduced to a quality kind, then the kind to a colour. Grade 6 gives
    // kind 2, which is blue.
    return getColorValue(getHeroColorFromEvoNum(grade));
}

engine::Color ZUtility::getSkillColorValue(int grade)
{
    // The grade is used directly as a quality kind, without the hero grade bands: 3 is purple here
    // but green for a hero.
    return getColorValue(grade);
}

engine::Color ZUtility::getEquipColorValue(int grade)
{
    return getColorValue(grade);
}

engine::Color ZUtility::getColorFromVipLevel(int level)
{
    // Records are looked up by level + 1, so level 0 reads record 1. A name colour of 5 becomes
    // kind 4, orange; a missing row or a value outside 2 to 5 gives white.
    const auto* row = ZStaticTableManager::instance()->getRecord<ZVipTable>(static_cast<unsigned>(level + 1));
    // The table's name-colour grades start at green = 2.
    return row && row->nameColor >= 2 && row->nameColor <= 5 ? getColorValue(row->nameColor - 1) : engine::kWhite;
}

std::string ZUtility::heroInSideBoxPicture(int grade)
{
    return kBoxSheet + std::string(pick(kHeroInSide, grade, 0));
}

std::string ZUtility::heroOutSideBoxPicture(int grade)
{
    return kBoxSheet + std::string(pick(kHeroOutSide, grade, 0));
}

std::string ZUtility::itemBoxPicture(int quality)
{
    // An unknown item quality falls back to orange, whereas skillBoxPicture falls back to the
    // grade 0 background.
    return kBoxSheet + std::string(pick(kQualityBg, quality, kOrange));
}

std::string ZUtility::skillBoxPicture(int quality)
{
    return kBoxSheet + std::string(pick(kQualityBg, quality, kNone));
}

std::string ZUtility::fbBgPicture(int index)
{
    // The index counts from 0 but the frame names from 1, so 2 gives "fcFbBg3.png"; an index
    // outside 0 to 3 gives the first picture.
    return pick(kFbBackgrounds, index, 0);
}

engine::Sprite* ZUtility::getHeroInSideBox(int grade)
{
    return sprite(heroInSideBoxPicture(grade));
}

engine::Sprite* ZUtility::getHeroOutSideBox(int grade)
{
    return sprite(heroOutSideBoxPicture(grade));
}

engine::Sprite* ZUtility::getItemBox(int quality)
{
    return sprite(itemBoxPicture(quality));
}

engine::Sprite* ZUtility::getSkillBox(int quality)
{
    return sprite(skillBoxPicture(quality));
}

engine::Sprite* ZUtility::getFbBg(int index)
{
    return sprite(fbBgPicture(index));
}
