#pragma once
// CRenderController: a hierarchy's list of render sequences and the registry
// of the render textures it made. Game objects use it to draw parts of the
// hierarchy's 2D scenes into named render textures, and to post-process
// them, before or after the hierarchy's own pre-render; widgets then show
// the textures by name. Its finished effect is a two-pass Gaussian blur:
// a scene group into a temporary texture, a horizontal pass into a second
// one, a vertical pass into the texture the caller names.
//
// Only the sequences of the highest render order (at least 100) render; the
// others wait until they are the highest. A render-once sequence is dropped
// at the end of the frame it rendered in.
//
// Everything is made in shared ownership through the factories below and
// keeps a weak reference to itself; owners hold their parts (the controller
// its sequences, a sequence its elements), parts hold their owners weakly.
// The registry holds textures weakly too: a texture goes, and its name is
// free again, when its last element and viewer let it go.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBaseScene2D;
class CHierarchyObject2D;
class CRenderController;
class IGfxCustom2D;
class IGfxRenderer;
class IGfxRenderTexture;
class IGfxScene2D;

namespace RenderController {

class CRenderSequence;
class CRenderGroup;
class CRenderBlurEffect;

// A range of one 2D scene to draw: from the scene's first drawable (no from
// object) or after (or at, with IncludeFrom) the from object, to its last
// drawable (no to object) or before (or at, with IncludeTo) the to object,
// on the render channels of the mask.
struct SRenderRange {
    std::shared_ptr<IGfxScene2D> Scene;
    std::weak_ptr<CHierarchyObject2D> From;
    std::weak_ptr<CHierarchyObject2D> To;
    bool IncludeFrom = false;
    bool IncludeTo = false;
    uint16_t Channels = 0xFFFF;
};

// What callers ask of a blur, in this order.
struct SBlurSettings {
    int TapCount = 5;
    float Sigma = 1.0f;
    float TapSpacing = 1.0f;           // texels between neighbouring taps
    float WeightDistanceScale = 1.0f;  // distance per tap in the weight curve
};

// One shifted copy of a blur pass: its offset in texture units along the
// pass direction and its weight.
struct SBlurTap {
    float Offset = 0.0f;
    float Weight = 0.0f;
};

// Task kinds of the renderer's queue: the blur passes are of the default
// kind, which a sequence may ask to drop; scene groups are of kind 1.
constexpr uint8_t kDefaultTaskKind = 0;
constexpr uint8_t kGroupTaskKind = 1;
// The "draw mode" of the pass drawable: its tap quads add their weighted
// colours into the target.
constexpr int kBlurDrawMode = 2;
// Texture creation flag of the controller's render textures.
constexpr bool kRenderTextureFlag = true;

// Factories: each object starts with every member zero or empty except as
// noted, in shared ownership, with its weak self-reference set.
std::shared_ptr<CRenderController> CreateRenderController();
// Order 100, owned (weakly) by the controller; not appended to it.
std::shared_ptr<CRenderSequence> CreateRenderSequence(const std::shared_ptr<CRenderController>& owner);
// Owned (weakly) by the sequence; not appended to it.
std::shared_ptr<CRenderGroup> CreateRenderGroup(const std::shared_ptr<CRenderSequence>& owner);
// Owned (weakly) by the sequence, with its own renderer-side scene when
// there is a renderer; not appended to it.
std::shared_ptr<CRenderBlurEffect> CreateRenderBlurEffect(const std::shared_ptr<CRenderSequence>& owner);

// Appends unit quad number n to the drawable being built: the vertices
// (0, 0), (1, 0), (0, 1), (1, 1), each coloured (1, 1, 1, alpha) with its
// position plus (u, v) as texture coordinates, and the two triangles 4n,
// 4n + 1, 4n + 2 and 4n + 1, 4n + 3, 4n + 2. Not the drawable's own AddQuad,
// which only adds indices and splits the quad the other way.
void AddQuad(const std::shared_ptr<IGfxCustom2D>& drawable, int n, float alpha, float u, float v);

// The taps of one blur pass: the tap count clamped to 1..9 and made odd,
// the centre tap first, then the pairs at -k and +k tap spacings (texel
// being one step of the texture, 1 / width or 1 / height), Gaussian weights
// scaled to add up to 0.9. A sigma that is not above 0 (or not a number),
// or settings whose weights are not finite, give the single centre tap of
// weight 0.9.
std::vector<SBlurTap> ComputeBlurTaps(const SBlurSettings& settings, float texel);

class CRenderSequenceEl {
public:
    virtual ~CRenderSequenceEl() = default;
    // Queues the element's work for this frame.
    virtual void Render(const std::shared_ptr<IGfxRenderer>& renderer) = 0;
    // Takes the controller's texture of that name and size (made when new),
    // scaled by (scaleX, scaleY), as the element's target. Without sequence,
    // controller or texture (a name in use at another size) the target stays
    // as it was.
    virtual void SetTarget(const std::string& name, int width, int height, float scaleX, float scaleY);

    const std::shared_ptr<IGfxRenderTexture>& GetTarget() const { return m_Target; }
    std::shared_ptr<CRenderSequence> GetSequence() const { return m_Sequence.lock(); }

protected:
    CRenderSequenceEl() = default;
    // Hands the target (when there is one) to the renderer for this frame.
    void ActivateTarget() const;

    std::weak_ptr<CRenderSequenceEl> m_Self;
    std::weak_ptr<CRenderSequence> m_Sequence;
    std::shared_ptr<IGfxRenderTexture> m_Target;

    friend std::shared_ptr<CRenderGroup> CreateRenderGroup(const std::shared_ptr<CRenderSequence>& owner);
    friend std::shared_ptr<CRenderBlurEffect> CreateRenderBlurEffect(const std::shared_ptr<CRenderSequence>& owner);
};

// Draws ranges of 2D scenes into its target: one task of kind 1 a range.
class CRenderGroup : public CRenderSequenceEl {
public:
    void AddEntry(const SRenderRange& range) { m_Entries.push_back(range); }
    // The whole scene; an empty pointer adds nothing.
    void AddScene(const std::shared_ptr<CBaseScene2D>& scene);
    void Render(const std::shared_ptr<IGfxRenderer>& renderer) override;

    const std::vector<SRenderRange>& GetEntries() const { return m_Entries; }

private:
    std::vector<SRenderRange> m_Entries;
};

// One blur pass of a source texture into its target, drawn by a mesh of
// weighted, shifted quads held in the element's own scene.
class CRenderBlurEffect : public CRenderSequenceEl {
public:
    ~CRenderBlurEffect() override;

    // Builds the pass's drawable anew (nothing without a renderer or scene).
    void Setup(const std::string& sourceName, float width, float height, bool horizontal,
               const SBlurSettings& settings);
    void Render(const std::shared_ptr<IGfxRenderer>& renderer) override;

    const std::shared_ptr<IGfxScene2D>& GetScene() const { return m_Scene; }
    const std::shared_ptr<IGfxCustom2D>& GetDrawable() const { return m_Drawable; }

private:
    std::shared_ptr<IGfxScene2D> m_Scene;
    std::shared_ptr<IGfxCustom2D> m_Drawable;

    friend std::shared_ptr<CRenderBlurEffect> CreateRenderBlurEffect(const std::shared_ptr<CRenderSequence>& owner);
};

class CRenderSequence {
public:
    static constexpr int kDefaultRenderOrder = 100;

    void SetName(const std::string& name) { m_Name = name; }
    const std::string& GetName() const { return m_Name; }
    void SetRenderOrder(int order) { m_RenderOrder = order; }
    int GetRenderOrder() const { return m_RenderOrder; }
    void SetRenderOnce(bool once) { m_RenderOnce = once; }
    bool IsRenderOnce() const { return m_RenderOnce; }
    // Asks the renderer to drop its queued tasks of the default kind (the
    // scenes' own passes) in the frames this sequence is of the top order.
    void SetDropDefaultPasses(bool drop) { m_DropDefaultPasses = drop; }
    bool DropsDefaultPasses() const { return m_DropDefaultPasses; }
    // True: rendered before the hierarchy's own pre-render; false: after it.
    void SetBeforeScene(bool before) { m_BeforeScene = before; }
    bool IsBeforeScene() const { return m_BeforeScene; }
    bool IsFinished() const { return m_Finished; }
    std::shared_ptr<CRenderController> GetController() const { return m_Controller.lock(); }
    const std::vector<std::shared_ptr<CRenderSequenceEl>>& GetElements() const { return m_Elements; }

    // A new group of this sequence, appended to its elements.
    std::shared_ptr<CRenderGroup> AddGroup();
    void AddElement(std::shared_ptr<CRenderGroup>& group);
    // A new blur pass of this sequence, appended to its elements.
    std::shared_ptr<CRenderBlurEffect> AddBlurEffect();

    // Renders the elements in order; a render-once sequence is then finished.
    void Render(const std::shared_ptr<IGfxRenderer>& renderer);

private:
    CRenderSequence() = default;

    int m_RenderOrder = kDefaultRenderOrder;
    std::weak_ptr<CRenderSequence> m_Self;
    std::weak_ptr<CRenderController> m_Controller;
    std::vector<std::shared_ptr<CRenderSequenceEl>> m_Elements;
    std::string m_Name;
    bool m_RenderOnce = false;
    bool m_Finished = false;
    bool m_DropDefaultPasses = false;
    bool m_BeforeScene = false;

    friend std::shared_ptr<CRenderSequence> CreateRenderSequence(const std::shared_ptr<CRenderController>& owner);
};

}  // namespace RenderController

class CRenderController {
public:
    using SequencePtr = std::shared_ptr<RenderController::CRenderSequence>;
    using RenderTexturePtr = std::shared_ptr<IGfxRenderTexture>;

    // A new sequence (order 100, no name, every switch off), kept until
    // removed by name or, rendering once, until it has rendered.
    SequencePtr CreateSequence();
    // Removes every sequence of exactly that name; answers how many are left.
    size_t RemoveSequence(const std::string& name);
    // A sequence of a scene group and two blur passes that writes the blur
    // of the ranges (drawn at the scale) into the named texture of that
    // size, through two temporary textures of the controller.
    SequencePtr CreateBlurSequence(const std::vector<RenderController::SRenderRange>& ranges, int width, int height,
                                   float scaleX, float scaleY, const std::string& outputName,
                                   const RenderController::SBlurSettings& settings);

    // The first live texture of that name; textures that are gone leave the
    // registry as the search meets them.
    RenderTexturePtr FindRenderTarget(const std::string& name);
    // The texture of that name when it has that size; empty when the name is
    // in use at another size. A new name makes a texture through the
    // engine's renderer, registers it and loads its device resources.
    RenderTexturePtr GetOrCreateRenderTarget(const std::string& name, int width, int height);
    // "__blur_tmp_tex2<n>", n counting the names made so far from 0.
    std::string MakeBlurTextureName();

    // One phase of the hierarchy's pre-render: the top-order sequences whose
    // before-scene switch equals beforeScene, in creation order. Nothing
    // without the engine's renderer.
    void Render(bool beforeScene);
    void RemoveFinishedSequences();

    // The whole scene, as a range to draw. Callers pass only live scenes.
    static RenderController::SRenderRange FromScene(const std::shared_ptr<CBaseScene2D>& scene);

    const std::vector<SequencePtr>& GetSequences() const { return m_Sequences; }

private:
    CRenderController() = default;

    std::vector<SequencePtr> m_Sequences;
    std::vector<std::weak_ptr<IGfxRenderTexture>> m_RenderTextures;
    std::weak_ptr<CRenderController> m_Self;
    int m_TextureCounter = 0;

    friend std::shared_ptr<CRenderController> RenderController::CreateRenderController();
};

}  // namespace zk
