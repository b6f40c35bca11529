/*
 * Gives rows empty press and click reactions to override; the visibility test climbs from row to
 * container to page, and a row without both counts as not clickable.
 */
#include "ZUtility/lists/ZScrollItem.h"

void ZScrollItem::OnClickBefore(const engine::Touch&) {}

void ZScrollItem::OnClickAfter() {}

void ZScrollItem::OnClick() {}

void ZScrollItem::longPress() {}

bool ZScrollItem::isCanClick()
{
    const engine::Node* container = parent();
    const engine::Node* page = container ? container->parent() : nullptr;
    if (!page)
        return false;
    const engine::Rect window = engine::Rect::around(page->convertToWorldSpace({0, 0}), page->contentSize());
    return window.contains(convertToWorldSpace({0, 0}));
}
