// The root of a tree of screen elements built from a UI-editor layout file, with every element found by its name.
#pragma once

#include "ZData/format/ZByteBuffer.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class ZUIEditorControl : public engine::Node {
public:
    /// One element record of a UI-editor file, as read.
    struct SZUIECInfo {
        enum Type { TypeNode = 0, TypePicture = 1, TypeButton = 2, TypeAnimation = 3, TypeLabel = 4 };

        std::string name;
        int32_t type = 0;
        engine::Point position;
        engine::Size size;
        float scaleX = 1;
        float scaleY = 1;
        int16_t z = 0;
        /// 1 shows the element; any other value hides it.
        int16_t visible = 1;
        engine::Point anchor;
        /// A picture's frame, a button's normal frame, or an animation's file.
        std::string picture;
        std::string pressedPicture;
        std::string disabledPicture;
        std::string unused16;
        std::string unused17;
        /// A label's text, or the rest of an animation's name.
        std::string text;
        /// A label's font size, in decimal digits.
        std::string fontSize;
        std::string unused20;
        std::string unused21;
        std::string unused22;

        /// Reads the record's fields but the child count that follows them.
        void initData(ZByteBuffer* buffer);
    };

    static ZUIEditorControl* create();

    /// Reads the root count and builds that many elements, with their children, under this node.
    void initUi(ZByteBuffer* buffer);
    /// Reads one record, builds its element under `parent`, then its children under it.
    void addControl(engine::Node* parent, ZByteBuffer* buffer);
    /// The element of a record, registered under its name (a later one of the same name wins); null when none can be
    /// made: an unknown type, or a picture or animation that is missing.
    engine::Node* createControl(const SZUIECInfo& info);

    /// The element of that name, or null.
    engine::Node* getControl(const std::string& name) const;
    void setButtonIsCanClick(const std::string& name, bool enabled);
    void setButtonOnClickCallBack(const std::string& name, engine::Callback<> callback);

private:
    engine::Node* makeElement(const SZUIECInfo& info);
    /// Reads past a record and its children without building anything.
    void skipControl(ZByteBuffer* buffer);
    void readChildren(engine::Node* parent, ZByteBuffer* buffer);

    // The elements belong to the tree; the map only finds them.
    std::unordered_map<std::string, engine::Weak<engine::Node>> names_ = decltype(names_)(100);
};
