// Hands the opening video to the device's own player. Nothing calls it.
#pragma once

#include <string>

namespace engine {
class Node;
}

class VideoPlatform {
public:
    /// The device plays its one opening video; the path and the layer are not passed on.
    static void playVideo(const std::string& path, engine::Node* layer);
};
