// One particle emitter, described by a property list file.
#pragma once

#include "engine/file/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What an emitter file says. Sizes and speeds are in points; angles in degrees, anticlockwise from the right.
struct ParticleSettings {
    std::string texture;
    size_t maxParticles = 0;
    float duration = -1; ///< Seconds of emitting; negative emits for ever.
    float emissionRate = 0;
    float life = 1, lifeVariance = 0;
    float angle = 0, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    Point gravity;
    float startSize = 0, startSizeVariance = 0;
    float endSize = -1; ///< Negative keeps the start size.
    float startColor[4] = {255, 255, 255, 255};
    float endColor[4] = {255, 255, 255, 0};
    Point positionVariance;
    bool additive = false;

    /// Nothing, and the reason, when the dictionary does not describe an emitter.
    static std::optional<ParticleSettings> parse(const PropertyValue& dict, std::string& reason);
};

/// Emits as soon as it runs, around its position; particles move in the emitter's points, so they follow it.
/// Randomness comes from the engine's generator, which tests can seed.
class ParticleEmitter : public Node {
public:
    /// An emitter from "particle/NAME.plist"; null, and one log line, when the file or its picture is missing or
    /// unreadable. The picture is a frame of a loaded sheet or a picture file.
    static ParticleEmitter* create(std::string_view file);
    static ParticleEmitter* createWithSettings(const ParticleSettings& settings, SpriteFrame* picture);

    const ParticleSettings& settings() const { return settings_; }
    /// Stops emitting; live particles play out.
    void stopEmitting() { emitting_ = false; }
    /// Starts over: no particles, emitting from the beginning.
    void reset();
    /// Emitting or still showing particles.
    bool isActive() const { return emitting_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    /// Removes the emitter from its parent once it has finished.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    void onEnter() override;

private:
    struct Particle {
        Point position;
        Point velocity;
        float age = 0;
        float life = 1;
        float startSize = 0;
        float endSize = 0;
    };
    void emit();

    ParticleSettings settings_;
    Ref<SpriteFrame> picture_;
    Point texCoords_[4];
    std::vector<Particle> particles_;
    float elapsed_ = 0;
    float pending_ = 0;
    bool emitting_ = true;
    bool autoRemove_ = false;
};

}
