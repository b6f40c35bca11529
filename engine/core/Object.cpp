/*
 * Ends objects when their count reaches zero, and holds fresh ones until the frame ends.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<Object>>& frameObjects()
{
    static std::vector<Ref<Object>> objects;
    return objects;
}

}

Object::~Object()
{
    if (alive_)
        *alive_ = false;
}

void Object::release()
{
    // A destructor may briefly hold its own object again.
    if (--references_ > 0 || dying_)
        return;
    // Set before the delete, so that a `Ref` dropped inside the destructor does not delete again.
    dying_ = true;
    if (alive_)
        *alive_ = false;
    delete this;
}

const std::shared_ptr<bool>& Object::aliveFlag()
{
    // Made for the first `Weak`; one taken during destruction starts out false.
    if (!alive_)
        alive_ = std::make_shared<bool>(!dying_);
    return alive_;
}

void keepUntilFrameEnds(Ref<Object> object)
{
    frameObjects().push_back(std::move(object));
}

void releaseFrameObjects()
{
    // Destructors may append further objects.
    auto& objects = frameObjects();
    // Indexed because an append may reallocate the vector.
    for (size_t i = 0; i < objects.size(); ++i)
        const Ref<Object> released = std::move(objects[i]);
    objects.clear();
}

}
