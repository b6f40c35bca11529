// Steps the running actions of every node. Reached through the director.
#pragma once

#include "engine/action/Action.h"
#include "engine/core/TargetList.h"

#include <vector>

namespace engine {

/// Actions of a node advance only while the node runs and is not paused. An action may stop itself or others,
/// or remove its node, from inside its update.
class ActionManager {
public:
    void add(Action* action, Node* target);
    void remove(Action* action);
    void removeByTag(int tag, const Node* target);
    void removeAll(const Node* target);
    Action* getByTag(int tag, const Node* target) const;
    size_t count(const Node* target) const;

    void update(float dt);

private:
    struct Running {
        std::vector<Ref<Action>> list;
        bool empty() const { return list.empty(); }
    };

    void stopAt(Running& running, size_t index);

    TargetList<Node, Running> targets_;
    bool walking_ = false;
};

}
