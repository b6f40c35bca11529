/*
 * Reads the whole layout file into memory, in binary mode so that no byte is translated, and
 * builds the element tree from those bytes.
 */
#include "ZUtility/editor/ZUIEditorManager.h"

#include <fstream>
#include <iterator>

ZUIEditorControl* ZUIEditorManager::loadUiEditorFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return nullptr;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ZByteBuffer buffer(bytes);
    ZUIEditorControl* control = ZUIEditorControl::create();
    control->initUi(&buffer);
    return control;
}
