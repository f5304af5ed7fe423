#pragma once

#include <bitset>
#include <set>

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
    // Ends the threads that compile ahead, as the game quits, waiting for them until the deadline at most.
    static void StopPreparing(Deadline deadline);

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
    // Deletes the programs, of meshes and skies, that only photographs have drawn with: a frame that needs one compiles
    // it again.
    void ForgetPhotographsPrograms();
    // Whether the threads that compile ahead are done with that kind of draw, or the frames have waited for it long
    // enough: until then, a first draw of it would compile for longer than a frame may last.
    bool HasRehearsed(const DrawKind& kind);
    // The kinds of draw that frames that prepare ahead drew first without the threads having drawn them before.
    int unrehearsedKinds() const { return unrehearsed; }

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
        // Its kind of draw, with a picture of even sides, mipmapped, where it has one.
        DrawKind Kind(DrawKind::Pass pass) const;
    };

    ScenePainter();
    // The variants that most frames need, in the order in which they are warmed up.
    static std::vector<Variant> CommonVariants();
    static std::vector<DrawKind> FramesKinds();
    static std::vector<DrawKind> PhotographsKinds(const std::vector<Variant>& common);
    void Upload(const ViewBlock& block) const;
    void PaintShadows(const std::vector<DrawItem>& casters, const Mat4& projection, int mapSize);
    void CastShadow(const DrawItem& item, const Mat4& projection, bool instanced) const;
    void PaintItem(const DrawItem& item);
    void PaintItem(const DrawItem& item, const Variant& variant, const DrawKind& kind);
    DrawKind KindOf(const DrawItem& item, const Variant& variant) const;
    void NoteFirstDraw(const DrawKind& kind);
    void PaintSky(const View& view);
    void Submit(const DrawItem& item) const;
    void CoverTarget() const;
    const Shader& ShaderFor(const Variant& variant);

    RenderTarget shadowMap;
    TexturePtr clouds;
    std::array<const Shader*, Variant::Count> shaders{};
    std::set<DrawKind> drawnKinds;  // that the driver has compiled code for
    std::set<DrawKind> rehearsed;   // that the threads that compile ahead were given
    int unrehearsed = 0;
    bool blendsUnder = false;  // in the pass of the backdrop
    bool pictureBlank = true;  // the frame's last picture has nothing drawn on it
    bool rehearsing = false;   // RehearseNext draws one thing, which it notes
    bool rehearsedOne = false;
    std::bitset<Variant::Count> drawnInFrames;
    std::bitset<Variant::Count> drawnInPhotographs;
    std::bitset<4> skiesInFrames;  // by their index in the sky's variants
    std::bitset<4> skiesInPhotographs;
    Purpose purpose = Purpose::Frame;
    std::vector<Variant> toWarmUp;
    size_t warmedUp = 0;
    std::unique_ptr<ShaderRehearsal> rehearsal;  // only where the frames prepare ahead
    unsigned viewBuffer = 0;
    unsigned instanceBuffer = 0;
};

}  // namespace nm
