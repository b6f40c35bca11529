// What the resource download and the package update scenes share: the cover, the logo, the progress label and bar,
// the size question and the error dialog.
#pragma once

#include "engine/scene/Scene.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
}
class ZScrollBarBase;

/// The question's text for a download of `totalBytes`: kilobytes up to 1 MB, whole megabytes above, from a display
/// text that takes one floating value and is cut to 99 bytes at a character boundary.
std::string updateSizeText(int64_t totalBytes);
/// The progress label's text: the loading text and the percent, at least 1 and at most 100.
std::string downloadProgressText(float progress);

class ZUpdateScene : public engine::Layer {
public:
    ZScrollBarBase* progressBar() const { return progressBar_; }
    engine::Label* progressLabel() const { return progressLabel_; }
    int64_t totalSize() const { return totalSize_; }
    bool questionShown() const { return questionShown_; }
    bool errorShown() const { return errorShown_; }

    virtual void updateOkCallBack(engine::Node* sender) = 0;
    virtual void updateCancelCallBack(engine::Node* sender) = 0;
    void netConnectBackCallBack(engine::Node* sender);
    void updateErrorCallBack(engine::Node* sender);
    /// Starts the resource check again from scratch; nothing uses it.
    void netConnectOkCallBack(engine::Node* sender);

protected:
    bool initLayer();
    void showQuestion(int64_t totalBytes);
    void showError(const char* key, void (ZUpdateScene::*onOk)(engine::Node*));

    ZScrollBarBase* progressBar_ = nullptr;
    int64_t totalSize_ = 0;
    engine::Label* progressLabel_ = nullptr;
    bool errorShown_ = false;
    bool questionShown_ = false;
};
