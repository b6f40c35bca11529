// The one-line helper of ZPlace.h for standard buttons.
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"

// Reads the element's centre and size from the layout, has `ZButtonManager` build the button for
// that type with the callback and priority, and attaches it to `parent`.
ZButton* ui::addButton(engine::Node& parent, ElementId element, ButtonType type,
                       engine::Callback<engine::Node*> onClick, int priority, int z)
{
    ZButton* button = ZButtonManager::createButton(type, point(element), size(element), std::move(onClick), priority);
    parent.addChild(button, z);
    return button;
}
