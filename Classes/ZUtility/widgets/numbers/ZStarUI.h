// A row of stars, the first ones lit: the grade of a stage, a hero or a reward.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

class ZStarUI : public engine::Node {
public:
    /// Where the row lies from the node's origin: centred on it, or starting with the first star's centre there.
    enum class ZStarUIType : int32_t { Centred = 0, FromLeft = 1 };

    /// A gap of exactly `kFifthOfStar` means a fifth of the star's width. The total is raised to `lit`.
    static ZStarUI* create(ZStarUIType type, int32_t lit, engine::Size starSize, float gap, int32_t total);
    static constexpr float kFifthOfStar = 10000;
    /// The left edge of a row of `count` stars centred on `centreX`, each `width` wide and overlapping the one
    /// before by `overlap`, the row's width taken in whole points, as the screens that place stars one by one lay
    /// them out.
    static float rowLeft(float centreX, int count, float width, float overlap);

    /// Lights the first `lit` stars of the same row.
    void ZStarSetNumber(int32_t lit);
    /// Builds the row again.
    void ZStarProduce();

    int32_t litCount() const { return lit_; }
    int32_t totalCount() const { return total_; }
    float gap() const { return gap_; }

private:
    ZStarUIType type_ = ZStarUIType::Centred;
    int32_t lit_ = 0;
    int32_t total_ = 0;
    engine::Size starSize_;
    float gap_ = 0;
};
