// Hands touches to the nodes that registered for them.
#pragma once

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

#include <map>
#include <vector>

namespace engine {

class Node;

/// Handlers are asked lowest priority value first; at equal priority the last registered is asked first. A handler
/// claims a touch by returning true from its began handler, and then gets its moves, end or cancel; a swallowing
/// claimer keeps the touch from the handlers after it. Visibility, z order and clipping play no part. A handler
/// registered during a dispatch does not get that touch; one that removes itself and declines lets the touch go on.
class TouchDispatcher {
public:
    /// Registering again changes nothing.
    void add(Node* node, int priority, bool swallows);
    void remove(const Node* node);
    bool contains(const Node* node) const;
    size_t handlerCount() const;

    /// Points are in design points, y up; the y-down points are derived with the design height.
    void began(int id, Point location);
    void moved(int id, Point location);
    void ended(int id, Point location);
    void cancelled(int id, Point location);
    /// Cancels every touch in progress, as when the app goes to the background.
    void cancelAll();

    void setDesignHeight(float height) { designHeight_ = height; }

private:
    struct Handler {
        Weak<Node> node;
        const Node* key = nullptr;
        int priority = 0;
        bool swallows = false;
        unsigned order = 0;
    };
    struct Active {
        Touch touch;
        std::vector<Weak<Node>> claimers;
    };
    enum class Phase { Moved, Ended, Cancelled };

    std::vector<Handler> ordered() const;
    void follow(int id, Point location, Phase phase);
    Point inView(Point location) const { return {location.x, designHeight_ - location.y}; }

    std::vector<Handler> handlers_;
    std::map<int, Active> active_;
    unsigned nextOrder_ = 0;
    float designHeight_ = 0;
};

}
