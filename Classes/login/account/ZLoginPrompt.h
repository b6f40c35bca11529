// A message dialog of the sign-in screens by kind, with a title: kind 0 asks with OK and cancel, kind 2 tells with
// OK only. It wraps the common dialog; nothing in the game creates one.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/core/Geometry.h"

#include <string_view>

class ZPromptUI;

class ZLoginPrompt {
public:
    enum Kind : int { OkCancel = 0, OkOnlyPlain = 1, OkOnly = 2 };

    /// Opens the dialog with its message; kind 1, which the dialog never had a use for, shows OK only, as does
    /// any other kind that is not 0.
    static ZLoginPrompt open(Kind kind, std::string_view message, ZSenderCallback ok = {}, ZSenderCallback cancel = {});

    /// A title above the message, in gold.
    void setTitle(std::string_view title);
    ZPromptUI* dialog() const { return dialog_; }

private:
    explicit ZLoginPrompt(ZPromptUI* dialog) : dialog_(dialog) {}
    ZPromptUI* dialog_;
};
