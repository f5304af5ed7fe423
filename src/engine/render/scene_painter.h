#pragma once

#include <bitset>

#include "engine/base/action.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_rehearsal.h"

namespace nm {

class Shader;
struct View;
struct ViewBlock;

// Turns a view into draw calls: shadows, solid things, the backdrop and the sky under them, then what is blended over
// them.
class ScenePainter {
public:
    enum class Purpose { Frame, Photograph };

    // Lives as long as the graphics context.
    static ScenePainter& shared();
    // Ends the threads that compile ahead, as the game quits.
    static void StopPreparing();

    // `bindTarget` is called once the shadow map is done.
    void Paint(const View& view, const Action& bindTarget, Purpose purpose = Purpose::Frame);
    // Draws, unseen, the first thing in a photograph's view that would make the driver compile code that it has not
    // yet, and says whether there was one: each takes longer than a frame may, so a photograph does them one a step.
    bool RehearseNext(const View& view, const Action& bindTarget);
    // Stretches a finished picture over the bound target.
    void Present(const RenderTarget& picture, bool smoothEdges);
    // Runs one more kind of material through the driver, unseen, so that it has compiled them all before a race: a
    // piece of the frame's preparation. It draws into the target that `bindTarget` binds, as the frame's meshes do.
    void WarmUpNext(const Action& bindTarget);
    // Deletes the programs that only photographs have drawn with: a frame that needs one compiles it again.
    void ForgetPhotographsPrograms();
    // Whether the threads that compile ahead are done with that program, or never had it: until then, a first draw
    // with it would compile for longer than a frame may last.
    bool HasRehearsed(const std::string& name, const std::string& defines = "") const;

private:
    struct Variant {
        Shading shading = Shading::Unlit;
        bool textured = false;
        bool blended = false;
        bool shadows = false;
        bool instanced = false;

        static constexpr int Count = 3 << 4;
        static Variant At(int index);
        int index() const;
        std::string defines() const;
    };

    ScenePainter();
    // The variants that most frames need, in the order in which they are warmed up.
    static std::vector<Variant> CommonVariants();
    static std::vector<ShaderRehearsal::Program> FramesPrograms();
    static std::vector<ShaderRehearsal::Program> PhotographsPrograms(const std::vector<Variant>& common);
    void Upload(const ViewBlock& block) const;
    void PaintShadows(const std::vector<DrawItem>& casters, const Mat4& projection, int mapSize);
    void CastShadow(const DrawItem& item, const Mat4& projection, bool instanced) const;
    void PaintItem(const DrawItem& item);
    void PaintItem(const DrawItem& item, const Variant& variant);
    int KindOf(const DrawItem& item, const Variant& variant) const;
    ShaderRehearsal::Program RehearsalOf(const DrawItem& item, const Variant& variant) const;
    void PaintSky(const View& view) const;
    void Submit(const DrawItem& item) const;
    void CoverTarget() const;
    const Shader& ShaderFor(const Variant& variant);

    RenderTarget shadowMap;
    TexturePtr clouds;
    std::array<const Shader*, Variant::Count> shaders{};
    // The kinds of draw that the driver has compiled code for: see KindOf.
    std::bitset<Variant::Count << 9> drawnKinds;
    std::bitset<2> drawnShadowKinds;  // plain and instanced
    bool blendsUnder = false;         // in the pass of the backdrop
    bool pictureBlank = true;         // the frame's last picture has nothing drawn on it
    bool rehearsing = false;          // RehearseNext draws one thing, which it notes
    bool rehearsedOne = false;
    std::bitset<Variant::Count> drawnInFrames;
    std::bitset<Variant::Count> drawnInPhotographs;
    Purpose purpose = Purpose::Frame;
    std::vector<Variant> toWarmUp;
    size_t warmedUp = 0;
    std::unique_ptr<ShaderRehearsal> rehearsal;  // only where the frames prepare ahead
    unsigned viewBuffer = 0;
    unsigned instanceBuffer = 0;
};

}  // namespace nm
