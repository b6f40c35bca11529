/*
 * Makes an edit box from up to three backgrounds, refusing before anything is built when the
 * normal one is missing.
 */
#include "ZUtility/widgets/text/ZEditBox.h"

#include "engine/render/NineSlice.h"

ZEditBox* ZEditBox::create(engine::Size size, engine::NineSlice* normalBackground, engine::NineSlice* pressedBackground,
                           engine::NineSlice* disabledBackground)
{
    if (!normalBackground)
        return nullptr;
    auto* box = engine::make<ZEditBox>();
    box->setUp(size, normalBackground, pressedBackground, disabledBackground);
    return box;
}
