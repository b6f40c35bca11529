/*
 * Runs a particle effect from settings read out of a property list or passed in by code. Creation
 * resolves the picture and works out its texture coordinates once. From then on each update ages
 * and moves the live particles, emits new ones and decides whether the effect is over. Drawing
 * changes nothing: it derives size and colour from each particle's age and writes one quad per
 * particle.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/file/PropertyList.h"

#include <GLES2/gl2.h>

#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// More than any effect needs; a file asking for more is held to it rather than reserving without bound.
constexpr size_t kMostParticles = 10000;

// A draw of 0 gives -1 and a draw of 1073741824 gives 0. Each call advances the engine's
// generator, so the number and order of calls decide what a seeded run looks like.
float randomMinusOneToOne()
{
    return static_cast<float>(nextRandom()) / 1073741824.0f - 1;
}

bool readNumber(std::string_view text, float& into)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    // The whole text must be used up, so "12px" fails, and so does a leading space, which
    // from_chars does not skip. It does accept "inf" and "nan", which the last test turns away.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(into);
}

bool readColor(std::string_view text, float (&into)[4])
{
    for (int channel = 0; channel < 4; ++channel) {
        const size_t comma = text.find(',');
        // A comma must follow the first three numbers and not the fourth: "255,128,0" fails at its
        // third number and a list of five at its fourth. On failure the earlier channels have
        // already been overwritten, so the caller must drop the result.
        if ((comma == std::string_view::npos) != (channel == 3) || !readNumber(text.substr(0, comma), into[channel]))
            return false;
        into[channel] = std::clamp(into[channel], 0.0f, 255.0f);
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return true;
}

}

std::optional<ParticleSettings> ParticleSettings::parse(const PropertyValue& dict, std::string& reason)
{
    ParticleSettings s;
    s.texture = dict["texture"].asString();
    const int64_t most = dict["maxParticles"].asInt(0);
    if (s.texture.empty() || most < 1) {
        reason = "no texture or maxParticles";
        return std::nullopt;
    }
    // The test above has ruled out negative values, which this cast would turn into huge ones.
    s.maxParticles = std::min<size_t>(kMostParticles, static_cast<size_t>(most));
    const std::pair<const char*, float*> numbers[] = {
        {"duration", &s.duration},
        {"emissionRate", &s.emissionRate},
        {"life", &s.life},
        {"lifeVariance", &s.lifeVariance},
        {"angle", &s.angle},
        {"angleVariance", &s.angleVariance},
        {"speed", &s.speed},
        {"speedVariance", &s.speedVariance},
        {"gravityX", &s.gravity.x},
        {"gravityY", &s.gravity.y},
        {"startSize", &s.startSize},
        {"startSizeVariance", &s.startSizeVariance},
        {"endSize", &s.endSize},
        {"positionVarianceX", &s.positionVariance.x},
        {"positionVarianceY", &s.positionVariance.y},
    };
    // An absent key keeps the default from the struct; a key that is present but no finite number
    // rejects the whole emitter.
    for (const auto& [key, into] : numbers) {
        const PropertyValue& value = dict[key];
        if (value.isEmpty())
            continue;
        // NAN as the fallback lets the one finite test below also catch a value that yields no
        // number.
        const double number = value.asReal(NAN);
        if (!std::isfinite(number)) {
            reason = fmt::format("{} is not a number", key);
            return std::nullopt;
        }
        *into = static_cast<float>(number);
    }
    for (const auto& [key, into] : {std::pair{"startColor", &s.startColor}, std::pair{"endColor", &s.endColor}}) {
        const PropertyValue& value = dict[key];
        if (!value.isEmpty() && !readColor(value.asString(), *into)) {
            reason = fmt::format("{} is not r,g,b,a", key);
            return std::nullopt;
        }
    }
    // A negative rate would drive the count of particles owed below zero.
    s.emissionRate = std::max(0.0f, s.emissionRate);
    s.additive = dict["additive"].asBool();
    return s;
}

ParticleEmitter* ParticleEmitter::create(std::string_view file)
{
    const auto bytes = files::read(file);
    if (!bytes) {
        logMissing("particle", file);
        return nullptr;
    }
    // A malformed file has had its line from the reader; a well-formed one that is no emitter gets one here.
    const PropertyValue dict = parsePropertyList(*bytes, file);
    if (dict.isEmpty())
        return nullptr;
    std::string reason;
    const auto settings = ParticleSettings::parse(dict, reason);
    if (!settings) {
        logMissing("particle", fmt::format("{} ({})", file, reason));
        return nullptr;
    }
    // A frame of a loaded sheet wins over a picture file of the same name; the file is only loaded
    // when no such frame is found.
    Ref<SpriteFrame> picture = FrameCache::instance().peek(settings->texture);
    if (!picture)
        picture = SpriteFrame::whole(TextureCache::instance().load(settings->texture));
    if (!picture)
        return nullptr;
    return createWithSettings(*settings, picture);
}

ParticleEmitter* ParticleEmitter::createWithSettings(const ParticleSettings& settings, SpriteFrame* picture)
{
    if (!picture)
        return nullptr;
    auto* emitter = make<ParticleEmitter>();
    emitter->settings_ = settings;
    // Settings built in code have not been through parse, so the limit is applied here too.
    emitter->settings_.maxParticles = std::min(settings.maxParticles, kMostParticles);
    emitter->picture_ = picture;
    const Size pixels = picture->rect().size;
    // Bottom left, bottom right, top left, top right, with y counted down in the picture. draw
    // lists its corners in the same order, and the two must stay matched.
    const Point corners[4] = {{0, pixels.height}, {pixels.width, pixels.height}, {0, 0}, {pixels.width, 0}};
    for (int i = 0; i < 4; ++i)
        emitter->texCoords_[i] = picture->texCoordAt(corners[i]);
    // update never lets the list grow past this, so emitting does not reallocate while the effect
    // runs.
    emitter->particles_.reserve(emitter->settings_.maxParticles);
    // The colours are already multiplied by alpha when drawn, so adding them unscaled gives the
    // glow.
    if (settings.additive)
        emitter->setBlendFunc({GL_ONE, GL_ONE});
    return emitter;
}

void ParticleEmitter::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleEmitter::reset()
{
    // Clearing keeps the reserved room for the next run.
    particles_.clear();
    elapsed_ = 0;
    pending_ = 0;
    emitting_ = true;
}

void ParticleEmitter::emit()
{
    const ParticleSettings& s = settings_;
    Particle particle;
    particle.life = s.life + s.lifeVariance * randomMinusOneToOne();
    // With life 1 and variance 2 the result can be as low as -1. Such a particle is dropped, which
    // also keeps draw from dividing by a life of zero.
    if (particle.life <= 0)
        return;
    particle.position = {s.positionVariance.x * randomMinusOneToOne(), s.positionVariance.y * randomMinusOneToOne()};
    const float radians = (s.angle + s.angleVariance * randomMinusOneToOne()) * std::numbers::pi_v<float> / 180;
    const float speed = s.speed + s.speedVariance * randomMinusOneToOne();
    particle.velocity = Point(std::cos(radians), std::sin(radians)) * speed;
    particle.startSize = std::max(0.0f, s.startSize + s.startSizeVariance * randomMinusOneToOne());
    // Copies this particle's own varied start size, so it neither grows nor shrinks.
    particle.endSize = s.endSize < 0 ? particle.startSize : s.endSize;
    particles_.push_back(particle);
}

void ParticleEmitter::update(float dt)
{
    // Live particles move before new ones are emitted, so a new particle is first drawn at age 0
    // and at its starting place.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. The index stays where it is, so the moved particle gets its own step
            // next.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes first, so the move below already feels this step's gravity.
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (emitting_) {
        elapsed_ += dt;
        pending_ += settings_.emissionRate * dt;
        // The fraction carries over: 30 a second over 0.05 seconds owes 1.5, so one is emitted now
        // and 0.5 waits. When the emitter is full, owed particles are used up without being made,
        // so no burst builds up for later.
        for (; pending_ >= 1; pending_ -= 1)
            if (particles_.size() < settings_.maxParticles)
                emit();
        // Tested after emitting, so a duration of 0 still emits for one update.
        if (settings_.duration >= 0 && elapsed_ >= settings_.duration)
            emitting_ = false;
    }
    // Kept last, because leaving the parent may end this node's life.
    if (!isActive() && autoRemove_)
        removeFromParent();
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& world)
{
    const uint8_t opacity = displayedOpacity();
    if (particles_.empty() || opacity == 0)
        return;
    const Color tint = displayedColor();
    const float tints[4] = {tint.r / 255.0f, tint.g / 255.0f, tint.b / 255.0f, opacity / 255.0f};
    const auto quads = renderer.addQuads(particles_.size(), picture_->texture(), blendFunc());
    for (size_t i = 0; i < quads.size(); ++i) {
        const Particle& p = particles_[i];
        // Runs from 0 up to but not including 1, as update removes a particle once its age reaches
        // its life.
        const float t = p.age / p.life;
        float channels[4];
        // The blend between start and end stays on the 0 to 255 scale; the node's own colour and
        // opacity scale it as factors from 0 to 1.
        for (int c = 0; c < 4; ++c)
            channels[c] = (settings_.startColor[c] + (settings_.endColor[c] - settings_.startColor[c]) * t) * tints[c];
        const auto alpha = static_cast<uint8_t>(std::lround(channels[3]));
        const auto premultiply = [&](int c) {
            // Colour 200 at alpha 128 becomes 200 * 128 / 255, rounded to 100. The unrounded alpha
            // is used, so rounding happens once.
            return static_cast<uint8_t>(std::lround(channels[c] * channels[3] / 255));
        };
        const Rgba color{premultiply(0), premultiply(1), premultiply(2), alpha};
        const float half = (p.startSize + (p.endSize - p.startSize) * t) / 2;
        const Point corners[4] = {p.position + Point(-half, -half), p.position + Point(half, -half),
                                  p.position + Point(-half, half), p.position + Point(half, half)};
        for (int c = 0; c < 4; ++c)
            quads[i].corners[c] = {world.apply(corners[c]), texCoords_[c].x, texCoords_[c].y, color};
    }
}

}
