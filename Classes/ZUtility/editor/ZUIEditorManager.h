// Loads the layout files that the UI editor writes. Nothing in the game loads one; the loader is complete.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "ZUtility/editor/ZUIEditorControl.h"

#include <string>

class ZUIEditorManager : public ZSingleton<ZUIEditorManager> {
public:
    /// The tree of a file at a plain file-system path (not searched for), released when the frame ends unless added
    /// somewhere; null when the file cannot be read.
    ZUIEditorControl* loadUiEditorFile(const std::string& path);
};
