#include "ZUtility/widgets/text/ZEditBox.h"

#include "engine/render/NineSlice.h"

ZEditBox* ZEditBox::create(engine::Size size, engine::NineSlice* normal, engine::NineSlice* pressed,
                           engine::NineSlice* disabled)
{
    if (!normal)
        return nullptr;
    auto* box = engine::make<ZEditBox>();
    box->setUp(size, normal, pressed, disabled);
    return box;
}
