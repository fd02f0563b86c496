// States of the device: the setters keep values and mark what changed; Flush
// hands the changes to OpenGL before a draw.

#include "platform/gfx9/GlDevice.h"
#include "platform/gfx9/GlDeviceEnter.h"
#include "platform/gfx9/Log.h"
#include "platform/gfx9/Surface.h"
#include "platform/gfx9/Texture.h"

namespace plat::gfx9 {

namespace {

template <typename E>
constexpr std::size_t Idx(E e) {
    return static_cast<std::size_t>(e);
}

// Whether a value is allowed for a render state, and which part of OpenGL it touches.
bool RenderStateValueValid(RS state, std::uint32_t v) {
    switch (state) {
        case RS::ZEnable:
        case RS::ZWriteEnable:
        case RS::AlphaTestEnable:
        case RS::AlphaBlendEnable:
        case RS::Lighting:
        case RS::ColorVertex:
            return v <= 1;
        case RS::FillMode:
            return v < Idx(Fill::Count);
        case RS::CullMode:
            return v < Idx(Cull::Count);
        case RS::AlphaFunc:
            return v < Idx(Cmp::Count);
        case RS::AlphaRef:
            return v <= 255;
        case RS::SrcBlend:
        case RS::DestBlend:
            return v < Idx(Blend::Count);
        case RS::BlendOp:
            return v < Idx(BlendOp::Count);
        case RS::BlendFactor:
        case RS::Ambient:
            return true;
        case RS::Count:
            break;
    }
    return false;
}

std::uint32_t RenderStateGroup(RS state) {
    switch (state) {
        case RS::AlphaBlendEnable:
        case RS::SrcBlend:
        case RS::DestBlend:
        case RS::BlendOp:
        case RS::BlendFactor:
            return 1;  // blend
        case RS::AlphaTestEnable:
        case RS::AlphaFunc:
        case RS::AlphaRef:
            return 2;  // alpha test
        case RS::FillMode:
        case RS::CullMode:
            return 4;  // raster
        case RS::Lighting:
        case RS::Ambient:
        case RS::ColorVertex:
            return 8;  // lighting
        default:
            return 0;  // kept only (no depth buffer)
    }
}

bool StageValueValid(TSS state, std::uint32_t v) {
    switch (state) {
        case TSS::ColorOp:
        case TSS::AlphaOp:
            return v < Idx(TOP::Count);
        case TSS::ColorArg1:
        case TSS::ColorArg2:
        case TSS::AlphaArg1:
        case TSS::AlphaArg2:
            return v < Idx(TA::Count);
        case TSS::TexCoordIndex:
            return v < kMaxStages;
        case TSS::Constant:
            return true;
        case TSS::Count:
            break;
    }
    return false;
}

bool SamplerValueValid(SAMP state, std::uint32_t v) {
    switch (state) {
        case SAMP::AddressU:
        case SAMP::AddressV:
            return v < Idx(TextureAddress::Count);
        case SAMP::MagFilter:
        case SAMP::MinFilter:
        case SAMP::MipFilter:
            return v < Idx(TextureFilter::Count);
        case SAMP::Count:
            break;
    }
    return false;
}

void Unpack(Color c, float out[4]) {
    out[0] = ((c >> 16) & 0xFF) / 255.0f;
    out[1] = ((c >> 8) & 0xFF) / 255.0f;
    out[2] = (c & 0xFF) / 255.0f;
    out[3] = (c >> 24) / 255.0f;
}

GLenum GlBlend(std::uint32_t b) {
    static const GLenum table[] = {GL_ZERO,           GL_ONE,
                                   GL_SRC_COLOR,      GL_ONE_MINUS_SRC_COLOR,
                                   GL_SRC_ALPHA,      GL_ONE_MINUS_SRC_ALPHA,
                                   GL_DST_ALPHA,      GL_ONE_MINUS_DST_ALPHA,
                                   GL_DST_COLOR,      GL_ONE_MINUS_DST_COLOR,
                                   GL_CONSTANT_COLOR, GL_ONE_MINUS_CONSTANT_COLOR};
    return table[b];
}

GLenum GlBlendOp(std::uint32_t op) {
    static const GLenum table[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX};
    return table[op];
}

GLenum GlCmp(std::uint32_t c) {
    static const GLenum table[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    return table[c];
}

GLenum GlSource(std::uint32_t arg) {
    switch (static_cast<TA>(arg)) {
        case TA::Diffuse:
            return GL_PRIMARY_COLOR;
        case TA::Current:
            return GL_PREVIOUS;
        case TA::Texture:
            return GL_TEXTURE;
        case TA::Constant:
            return GL_CONSTANT;
        case TA::Count:
            break;
    }
    return GL_PREVIOUS;
}

// One stage's combiner for colour or alpha: its mode and its two sources.
void Combine(std::uint32_t op, std::uint32_t arg1, std::uint32_t arg2, int& mode, int& s0, int& s1) {
    switch (static_cast<TOP>(op)) {
        case TOP::SelectArg1:
            mode = GL_REPLACE;
            s0 = static_cast<int>(GlSource(arg1));
            s1 = 0;
            return;
        case TOP::SelectArg2:
            mode = GL_REPLACE;
            s0 = static_cast<int>(GlSource(arg2));
            s1 = 0;
            return;
        case TOP::Modulate:
            mode = GL_MODULATE;
            break;
        case TOP::Add:
            mode = GL_ADD;
            break;
        case TOP::Subtract:
            mode = GL_SUBTRACT;
            break;
        case TOP::BlendTextureAlpha:
            mode = GL_INTERPOLATE;
            break;
        case TOP::Disable:
        case TOP::Count:
            mode = GL_REPLACE;
            s0 = GL_PREVIOUS;
            s1 = 0;
            return;
    }
    s0 = static_cast<int>(GlSource(arg1));
    s1 = static_cast<int>(GlSource(arg2));
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

}  // namespace

Result GlDevice::SetRenderState(RS state, std::uint32_t value) {
    GFX9_ENTER("SetRenderState");
    if (state >= RS::Count || !RenderStateValueValid(state, value)) return Result::InvalidCall;
    std::uint32_t& slot = m_Rs[Idx(state)];
    if (slot != value) {
        slot = value;
        m_Dirty |= RenderStateGroup(state);
    }
    return Result::Ok;
}

Result GlDevice::GetRenderState(RS state, std::uint32_t* value) {
    GFX9_ENTER("GetRenderState");
    if (state >= RS::Count || !value) return Result::InvalidCall;
    *value = m_Rs[Idx(state)];
    return Result::Ok;
}

Result GlDevice::SetSamplerState(std::uint32_t sampler, SAMP state, std::uint32_t value) {
    GFX9_ENTER("SetSamplerState");
    if (sampler >= kMaxStages || state >= SAMP::Count || !SamplerValueValid(state, value)) return Result::InvalidCall;
    std::uint32_t& slot = m_Stages[sampler].samp[Idx(state)];
    if (slot != value) {
        slot = value;
        m_Dirty |= DirtyStages;
    }
    return Result::Ok;
}

Result GlDevice::GetSamplerState(std::uint32_t sampler, SAMP state, std::uint32_t* value) {
    GFX9_ENTER("GetSamplerState");
    if (sampler >= kMaxStages || state >= SAMP::Count || !value) return Result::InvalidCall;
    *value = m_Stages[sampler].samp[Idx(state)];
    return Result::Ok;
}

Result GlDevice::SetTextureStageState(std::uint32_t stage, TSS state, std::uint32_t value) {
    GFX9_ENTER("SetTextureStageState");
    if (stage >= kMaxStages || state >= TSS::Count || !StageValueValid(state, value)) return Result::InvalidCall;
    std::uint32_t& slot = m_Stages[stage].tss[Idx(state)];
    if (slot != value) {
        slot = value;
        m_Dirty |= DirtyStages | (state == TSS::TexCoordIndex ? std::uint32_t{DirtyArrays} : 0u);
        if (state == TSS::TexCoordIndex) m_ArraysBase = ~std::uintptr_t{0};
    }
    return Result::Ok;
}

Result GlDevice::GetTextureStageState(std::uint32_t stage, TSS state, std::uint32_t* value) {
    GFX9_ENTER("GetTextureStageState");
    if (stage >= kMaxStages || state >= TSS::Count || !value) return Result::InvalidCall;
    *value = m_Stages[stage].tss[Idx(state)];
    return Result::Ok;
}

Result GlDevice::SetTexture(std::uint32_t stage, Texture* texture) {
    GFX9_ENTER("SetTexture");
    if (stage >= kMaxStages) return Result::InvalidCall;
    if (texture && (texture->m_Device != this || texture->m_Pool == Pool::SystemMem || !texture->m_GlName))
        return Result::InvalidCall;
    Texture*& slot = m_Stages[stage].texture;
    if (slot == texture) return Result::Ok;
    if (texture) texture->AddRef();
    if (slot) slot->Release();
    slot = texture;
    m_Dirty |= DirtyStages;
    return Result::Ok;
}

Result GlDevice::GetTexture(std::uint32_t stage, Texture** texture) {
    GFX9_ENTER("GetTexture");
    if (stage >= kMaxStages || !texture) return Result::InvalidCall;
    *texture = m_Stages[stage].texture;
    if (*texture) (*texture)->AddRef();
    return Result::Ok;
}

Result GlDevice::SetTransform(TransformState state, const Matrix* matrix) {
    GFX9_ENTER("SetTransform");
    if (state >= TransformState::Count || !matrix) return Result::InvalidCall;
    m_Transforms[Idx(state)] = *matrix;
    m_Dirty |= DirtyTransforms;
    return Result::Ok;
}

Result GlDevice::GetTransform(TransformState state, Matrix* matrix) {
    GFX9_ENTER("GetTransform");
    if (state >= TransformState::Count || !matrix) return Result::InvalidCall;
    *matrix = m_Transforms[Idx(state)];
    return Result::Ok;
}

Result GlDevice::SetViewport(const Viewport* v) {
    GFX9_ENTER("SetViewport");
    if (!v || v->width == 0 || v->height == 0 || !(v->minZ >= 0.0f && v->maxZ <= 1.0f && v->minZ <= v->maxZ) ||
        std::uint64_t{v->x} + v->width > m_RenderTarget->Width() ||
        std::uint64_t{v->y} + v->height > m_RenderTarget->Height())
        return Result::InvalidCall;
    m_Viewport = *v;
    m_Dirty |= DirtyViewport | DirtyTransforms;
    return Result::Ok;
}

Result GlDevice::GetViewport(Viewport* v) {
    GFX9_ENTER("GetViewport");
    if (!v) return Result::InvalidCall;
    *v = m_Viewport;
    return Result::Ok;
}

Result GlDevice::SetMaterial(const Material* material) {
    GFX9_ENTER("SetMaterial");
    if (!material) return Result::InvalidCall;
    m_Material = *material;
    m_Dirty |= DirtyLighting;
    return Result::Ok;
}

Result GlDevice::GetMaterial(Material* material) {
    GFX9_ENTER("GetMaterial");
    if (!material) return Result::InvalidCall;
    *material = m_Material;
    return Result::Ok;
}

void GlDevice::Flush() {
    if (!m_Dirty) return;
    if (m_Dirty & DirtyBlend) ApplyBlend();
    if (m_Dirty & DirtyAlphaTest) ApplyAlphaTest();
    if (m_Dirty & DirtyRaster) ApplyRaster();
    if (m_Dirty & DirtyLighting) ApplyLighting();
    if (m_Dirty & DirtyStages) ApplyStages();
    if (m_Dirty & DirtyViewport) ApplyViewport();
    if (m_Dirty & DirtyTransforms) ApplyTransforms();
    m_Dirty &= DirtyArrays;  // arrays are set up by the draw itself
}

void GlDevice::ApplyBlend() {
    if (rs(RS::AlphaBlendEnable))
        m_Gl.Enable(GL_BLEND);
    else
        m_Gl.Disable(GL_BLEND);
    m_Gl.BlendFunc(GlBlend(rs(RS::SrcBlend)), GlBlend(rs(RS::DestBlend)));
    m_Gl.BlendEquation(GlBlendOp(rs(RS::BlendOp)));
    float c[4];
    Unpack(rs(RS::BlendFactor), c);
    m_Gl.BlendColor(c[0], c[1], c[2], c[3]);
}

void GlDevice::ApplyAlphaTest() {
    if (rs(RS::AlphaTestEnable))
        m_Gl.Enable(GL_ALPHA_TEST);
    else
        m_Gl.Disable(GL_ALPHA_TEST);
    m_Gl.AlphaFunc(GlCmp(rs(RS::AlphaFunc)), static_cast<float>(rs(RS::AlphaRef)) / 255.0f);
}

void GlDevice::ApplyRaster() {
    static const GLenum fill[] = {GL_POINT, GL_LINE, GL_FILL};
    m_Gl.PolygonMode(GL_FRONT_AND_BACK, fill[rs(RS::FillMode)]);
    // Clockwise triangles are front faces, so culling counter-clockwise ones culls the back.
    switch (static_cast<Cull>(rs(RS::CullMode))) {
        case Cull::None:
            m_Gl.Disable(GL_CULL_FACE);
            break;
        case Cull::CW:
            m_Gl.Enable(GL_CULL_FACE);
            m_Gl.CullFace(GL_FRONT);
            break;
        case Cull::CCW:
            m_Gl.Enable(GL_CULL_FACE);
            m_Gl.CullFace(GL_BACK);
            break;
        case Cull::Count:
            break;
    }
}

void GlDevice::ApplyLighting() {
    if (!rs(RS::Lighting)) {
        m_Gl.Disable(GL_LIGHTING);
        m_Gl.Disable(GL_COLOR_MATERIAL);
        return;
    }
    // No lights: the lit colour is emissive + ambient material x ambient, with
    // the diffuse alpha; the diffuse comes from the vertices when they have it.
    m_Gl.Enable(GL_LIGHTING);
    float ambient[4];
    Unpack(rs(RS::Ambient), ambient);
    m_Gl.LightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    m_Gl.LightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    auto material = [&](GLenum which, const ColorValue& c) {
        const float v[4] = {c.r, c.g, c.b, c.a};
        m_Gl.Materialfv(GL_FRONT_AND_BACK, which, v);
    };
    m_Gl.Disable(GL_COLOR_MATERIAL);
    material(GL_AMBIENT, m_Material.ambient);
    material(GL_DIFFUSE, m_Material.diffuse);
    material(GL_SPECULAR, m_Material.specular);
    material(GL_EMISSION, m_Material.emissive);
    m_Gl.Materialf(GL_FRONT_AND_BACK, GL_SHININESS,
                   m_Material.power < 0 ? 0 : (m_Material.power > 128 ? 128 : m_Material.power));
    if (rs(RS::ColorVertex) && (m_Fvf & FVF::Diffuse)) {
        m_Gl.ColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
        m_Gl.Enable(GL_COLOR_MATERIAL);
    }
}

void GlDevice::ApplySampler(std::uint32_t stage, Texture* texture) {
    const auto& samp = m_Stages[stage].samp;
    auto linear = [](std::uint32_t f) { return f >= static_cast<std::uint32_t>(TextureFilter::Linear); };
    const bool minLinear = linear(samp[Idx(SAMP::MinFilter)]);
    const std::uint32_t mip = texture->m_Levels > 1 ? samp[Idx(SAMP::MipFilter)] : 0;
    GLint min = minLinear ? GL_LINEAR : GL_NEAREST;
    if (mip == static_cast<std::uint32_t>(TextureFilter::Point))
        min = minLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    else if (mip >= static_cast<std::uint32_t>(TextureFilter::Linear))
        min = minLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    const GLint mag = linear(samp[Idx(SAMP::MagFilter)]) ? GL_LINEAR : GL_NEAREST;
    static const GLint wrap[] = {GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE};
    const GLint s = wrap[samp[Idx(SAMP::AddressU)]], t = wrap[samp[Idx(SAMP::AddressV)]];
    if (texture->m_GlMin != min) m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->m_GlMin = min);
    if (texture->m_GlMag != mag) m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture->m_GlMag = mag);
    if (texture->m_GlWrapS != s) m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, texture->m_GlWrapS = s);
    if (texture->m_GlWrapT != t) m_Gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, texture->m_GlWrapT = t);
}

void GlDevice::ApplyStages() {
    const std::uint32_t units = m_Caps.maxSimultaneousTextures;
    // A disabled colour operation ends the chain: no later stage takes part.
    std::uint32_t active = 0;
    while (active < units && m_Stages[active].tss[Idx(TSS::ColorOp)] != Idx(TOP::Disable)) ++active;
    // A texture never unlocked gets its storage before it is sampled (this
    // binds it on unit 0, so it happens before any unit is set up).
    for (std::uint32_t i = 0; i < active; ++i)
        if (m_Stages[i].texture && m_Stages[i].texture->m_PendingLevels) m_Stages[i].texture->UploadPending();
    for (std::uint32_t i = 0; i < units; ++i) {
        const auto& tss = m_Stages[i].tss;
        UnitSetup setup;
        setup.enabled = i < active;
        if (setup.enabled) {
            Texture* texture = m_Stages[i].texture;
            setup.texture = texture ? texture->m_GlName : m_BlackTexture;
            Combine(tss[Idx(TSS::ColorOp)], tss[Idx(TSS::ColorArg1)], tss[Idx(TSS::ColorArg2)], setup.combineRgb,
                    setup.rgb0, setup.rgb1);
            Combine(tss[Idx(TSS::AlphaOp)], tss[Idx(TSS::AlphaArg1)], tss[Idx(TSS::AlphaArg2)], setup.combineAlpha,
                    setup.alpha0, setup.alpha1);
            setup.constant = tss[Idx(TSS::Constant)];
        }
        UnitSetup& last = m_Units[i];
        if (m_UnitsKnown && last == setup && !(setup.enabled && m_Stages[i].texture)) continue;
        const bool known = m_UnitsKnown;
        m_Gl.ActiveTexture(GL_TEXTURE0 + i);
        if (!setup.enabled) {
            if (!known || last.enabled) m_Gl.Disable(GL_TEXTURE_2D);
            last = setup;
            continue;
        }
        if (!known || !last.enabled) m_Gl.Enable(GL_TEXTURE_2D);
        if (!known || last.texture != setup.texture) m_Gl.BindTexture(GL_TEXTURE_2D, setup.texture);
        if (m_Stages[i].texture) ApplySampler(i, m_Stages[i].texture);
        if (!known || last.combineRgb != setup.combineRgb || last.rgb0 != setup.rgb0 || last.rgb1 != setup.rgb1 ||
            last.combineAlpha != setup.combineAlpha || last.alpha0 != setup.alpha0 || last.alpha1 != setup.alpha1 ||
            last.constant != setup.constant) {
            m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
            m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, setup.combineRgb);
            m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_SRC0_RGB, setup.rgb0);
            m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
            if (setup.rgb1) {
                m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_SRC1_RGB, setup.rgb1);
                m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
            }
            if (setup.combineRgb == GL_INTERPOLATE) {
                m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_SRC2_RGB, GL_TEXTURE);
                m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_RGB, GL_SRC_ALPHA);
            }
            m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, setup.combineAlpha);
            m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_SRC0_ALPHA, setup.alpha0);
            m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
            if (setup.alpha1) {
                m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_SRC1_ALPHA, setup.alpha1);
                m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_ALPHA, GL_SRC_ALPHA);
            }
            if (setup.combineAlpha == GL_INTERPOLATE) {
                m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_SRC2_ALPHA, GL_TEXTURE);
                m_Gl.TexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_ALPHA, GL_SRC_ALPHA);
            }
            float c[4];
            Unpack(setup.constant, c);
            m_Gl.TexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, c);
        }
        last = setup;
    }
    m_UnitsKnown = true;
}

void GlDevice::ApplyViewport() {
    // Rows count from the top in both conventions (see the header).
    m_Gl.Viewport(static_cast<GLint>(m_Viewport.x), static_cast<GLint>(m_Viewport.y),
                  static_cast<GLsizei>(m_Viewport.width), static_cast<GLsizei>(m_Viewport.height));
}

void GlDevice::ApplyTransforms() {
    m_Gl.MatrixMode(GL_MODELVIEW);
    // Row-vector matrices in memory order are what OpenGL reads as its
    // column-vector matrices, so they load unchanged.
    const Matrix worldView =
        Multiply(m_Transforms[Idx(TransformState::World)], m_Transforms[Idx(TransformState::View)]);
    m_Gl.LoadMatrixf(&worldView.m[0][0]);
    // Pixel centres on integer coordinates: everything moves right and down
    // by half a pixel less 1/256 (one step of sub-pixel precision), so that an
    // edge lying exactly on a pixel centre covers it on the top and left side
    // and not on the bottom and right side, whatever rule the rasteriser has.
    // Without clip control y is also turned over (so the top row lands first
    // in memory) and depth 0..1 becomes -1..1.
    constexpr float kShiftNdc = 2.0f * (0.5f - 1.0f / 256.0f);
    const float dx = kShiftNdc / static_cast<float>(m_Viewport.width);
    const float dy = kShiftNdc / static_cast<float>(m_Viewport.height);
    Matrix fix;
    if (m_ClipControl) {
        fix.m[3][0] = dx;
        fix.m[3][1] = -dy;
    } else {
        fix.m[1][1] = -1.0f;
        fix.m[2][2] = 2.0f;
        fix.m[3][0] = dx;
        fix.m[3][1] = dy;
        fix.m[3][2] = -1.0f;
    }
    const Matrix projection = Multiply(m_Transforms[Idx(TransformState::Projection)], fix);
    m_Gl.MatrixMode(GL_PROJECTION);
    m_Gl.LoadMatrixf(&projection.m[0][0]);
}

}  // namespace plat::gfx9
