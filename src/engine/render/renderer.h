#pragma once

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"

namespace nm {

// What a quality level buys.
struct RenderQuality {
    static constexpr int LevelCount = 4;

    // Of the 3D picture; the interface is always sharp. A larger picture is smoothed as it is shrunk to the screen,
    // which on a software driver costs less time and memory than multisampling.
    float renderScale = 1;
    bool smoothsEdges = false;  // a cheap filter, for a picture of the screen's size
    int shadowMapSize = 0;      // 0 for no shadows
    float shadowDistance = 0;
    float sceneryDensity = 1;
    float farMeshScale = 1;  // stretches the distances at which coarser meshes take over

    static RenderQuality Preset(int level);
};

// The set-up of a still picture.
struct Photo {
    Size size{512, 288};
    Vec3 position{0, 1, -5};
    Vec3 lookAt{0};
    Lens lens = {};
    Atmosphere atmosphere = {};
    bool showsSky = false;       // else the background is transparent
    std::optional<double> time;  // seconds on the clock, by which the clouds drift; now, where there is none
};

// Draws the 3D world.
namespace Renderer {

struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
    bool drewView = false;  // the 3D picture, which is left out where the interface covers it
};

int qualityLevel();
void SetQualityLevel(int level);
const RenderQuality& quality();

// Whether each frame drawn also readies, unseen, what later ones may need, and spreads what it readies over frames.
// A window's frames do; the few pictures that a game without one draws are drawn whole.
bool preparesAhead();
void SetPreparesAhead(bool prepares);

// Of the last frame drawn, the interface included.
Statistics& statistics();

// Whether the interface covers every pixel of the frame about to be drawn with something opaque: its 3D picture is
// then not drawn, since nothing of it would be seen.
bool isViewCovered();
void SetViewCovered(bool covered);

// Draws the meshes under `subject` alone, with smooth edges. The subject itself is usually inactive, so that nothing
// else sees it; inactive objects under it are left out.
Bitmap Photograph(const GameObject& subject, const Photo& photo);
// The photograph before it is halved, which smooths its edges: at twice the size.
Bitmap PhotographAtTwiceTheSize(const GameObject& subject, const Photo& photo);
// Draws, unseen, the first thing in that photograph that the driver would compile code for, and says whether there
// was one. Each takes longer than a frame may last, so a photograph taken in steps takes one a step.
bool RehearsePhotograph(const GameObject& subject, const Photo& photo);
// How many photographs have been taken since the start.
int photographsTaken();
// Whether the target that photographs are drawn in is held. A frame drawn without a photograph gives it back, and
// the programs that only photographs used.
bool isStudioOpen();
// For the engine: called when a frame is drawn. A frame whose view was covered does not count as one in which the
// meshes that it did not draw went unused.
void FinishFrame();
// What a camera sees now, without the interface.
Bitmap Capture(const Camera& camera, Size size);

}  // namespace Renderer
}  // namespace nm
