// The maker of digit-picture numbers in the 19 styles, and the number that rises and fades out over a fighter.
#pragma once

#include "ZUtility/ZSingleton.h"
#include "ZUtility/widgets/numbers/ZNMNumBase.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string_view>

/// Stateless; made and deleted by the application like the other managers.
class ZNumberManager : public ZSingleton<ZNumberManager> {
public:
    using ENMNBType = ZNMNumBase::ENMNBType;
    using ENMNBDirection = ZNMNumBase::ENMNBDirection;

    static ZNMNumBase* createNumber(ENMNBType style, std::string_view text, int32_t height, ENMNBDirection direction);
    static ZNMNumBase* createNumber(ENMNBType style, int64_t value, int32_t height, ENMNBDirection direction);
};

/// A number that rises to an eighth of the window's height and fades out in one second, then removes itself. The
/// battle shows lost and gained HP with it.
class ZSpriteMoveLose : public engine::Node {
public:
    static ZSpriteMoveLose* create(int64_t value, ZNMNumBase::ENMNBType style, ZNMNumBase::ENMNBDirection direction,
                                   int32_t height);
    static ZSpriteMoveLose* create(std::string_view text, ZNMNumBase::ENMNBType style,
                                   ZNMNumBase::ENMNBDirection direction, int32_t height);

    ZNMNumBase* number() const { return number_; }

private:
    void start(ZNMNumBase* number);
    void finished();

    engine::Ref<ZNMNumBase> number_;
};
