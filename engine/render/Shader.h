// GPU programs that colour the renderer's quads.
#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

/// A fragment program over the renderer's one vertex layout. It reads `v_texCoord`, `v_color` (premultiplied) and
/// `u_texture`. Compiled when first drawn, and again after a lost GL context.
class Shader : public Object {
public:
    static Ref<Shader> create(std::string name, std::string fragmentSource);
    /// The texture times the vertex colour.
    static Shader* standard();
    /// The texture alone. The renderer draws with it in place of `standard` where every colour is opaque white.
    static Shader* plain();
    /// The same in shades of grey, for disabled controls.
    static Shader* greyscale();
    ~Shader() override;

    const std::string& name() const { return name_; }
    /// The linked program, 0 when it does not compile (logged once). Needs a current GL context.
    unsigned program();
    /// Where the program takes the transform from design points to clip space (scale x, scale y, offset x, offset y).
    int transformLocation() const { return transformLocation_; }

    /// The transform last given to this program, so the renderer sets it only when it changes.
    unsigned transformStamp = 0;

private:
    friend class Ref<Shader>;
    Shader() = default;
    bool build();

    std::string name_;
    std::string fragment_;
    unsigned program_ = 0;
    unsigned generation_ = 0;
    int transformLocation_ = -1;
    bool failed_ = false;
};

namespace shader {
/// Attribute slots of the vertex layout.
inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kTexCoord = 1;
inline constexpr unsigned kColor = 2;
}

}
