#include "engine/ui/ui_system.h"

#include <GLES3/gl3.h>

#include "engine/platform/screen.h"
#include "engine/render/draw_kind.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"
#include "engine/render/shader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/panel.h"

namespace nm {
namespace {

// The interface's kinds of draw: its plain colours, and its atlas, which is even and has no mipmaps.
DrawKind PlainKind() {
    return DrawKind::Interface("", DrawKind::EvenSide, false);
}

DrawKind AtlasKind() {
    return DrawKind::Interface("TEXTURED", DrawKind::EvenSide, false);
}

// What a race paints into the atlas grows with the square of the interface's scale, which follows the screen's
// height. This side holds it at this height with room to spare; a taller screen has a side as much larger, in steps.
constexpr int AtlasSideAtHeight = 2048;
constexpr float Height = 720;
constexpr int AtlasStep = 512;
constexpr int LargestAtlas = 4096;

int AtlasSideFor(int screenHeight) {
    const float side = AtlasSideAtHeight * std::max(static_cast<float>(screenHeight) / Height, 1.f);
    return std::min(CeilToInt(side / AtlasStep) * AtlasStep, LargestAtlas);
}

const void* ByteOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// A plain upright panel, opaque throughout, whose clipped rectangle takes in the whole screen. The painter snaps such
// a panel's sides to whole pixels and fades its edges only outside them.
bool HidesScreen(const ShownElement& shown, const Affine& canvasToScreen) {
    const auto* panel = dynamic_cast<const Panel*>(shown.graphic);
    if (!panel || panel->additive || panel->fill() < 1 || shown.alpha < 1 || panel->alpha() < 1) return false;
    const PanelStyle& style = panel->style;
    if (style.top.a < 1 || style.bottom.a < 1 || style.radius > 0 || style.slant != 0 || style.blur > 0) return false;
    const Affine toScreen = canvasToScreen * shown.squeeze * shown.toCanvas;
    if (toScreen.x.y != 0 || toScreen.y.x != 0) return false;
    const Rect drawn = toScreen.BoundsOf(shown.rect()).Intersection(canvasToScreen.BoundsOf(shown.clip));
    return drawn.Contains(Vec2{0}) && drawn.Contains(Vec2{Screen::size()});
}

}  // namespace

UiSystem::~UiSystem() {
    if (!vertexArray) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
    glDeleteTextures(1, &atlasTexture);
}

void UiSystem::LateUpdate() {
    FitAtlasToScreen();
    rehearsal.Advance(atlas);
    // Once there is a card, what was painted goes there at once rather than waiting in memory for a drawn frame.
    if (textureSide == atlas.side()) UploadAtlas();
}

void UiSystem::BeforeDraw() {
    layouts.clear();
    for (const Canvas* canvas : Canvas::all()) layouts.push_back({canvas, canvas->Flatten()});
    Renderer::SetViewCovered(CanDraw() && CoversScreen());
}

// Until the interface's programs are compiled ahead, a first draw with them would stall a frame: the frames that wait
// draw none of it.
bool UiSystem::CanDraw() const {
    ScenePainter& painter = ScenePainter::shared();
    return painter.HasRehearsed(PlainKind()) && painter.HasRehearsed(AtlasKind());
}

bool UiSystem::CoversScreen() const {
    return std::ranges::any_of(layouts, [](const Layout& layout) {
        const Affine toScreen = layout.canvas->toScreen();
        return std::ranges::any_of(layout.shown,
                                   [&](const ShownElement& shown) { return HidesScreen(shown, toScreen); });
    });
}

void UiSystem::Draw() {
    // The second frame that waits puts the interface's objects on the card.
    if (!CanDraw()) {
        if (std::exchange(hasWaited, true)) ReadyObjects();
        return;
    }
    ReadyObjects();
    Paint();
    if (atlas.full()) {
        atlas.Clear();
        Paint();
    }
    // Painting a texture may draw a picture of its own, so that comes before any state is set.
    for (const UiDrawList::Batch& batch : list.batches) {
        if (batch.texture) batch.texture->Prepare();
    }
    Upload();
    Submit();
}

void UiSystem::ReadyObjects() {
    if (!vertexArray) CreateObjects();
    FitAtlasToScreen();
    FitTextureToAtlas();
}

void UiSystem::CreateObjects() {
    glGenTextures(1, &atlasTexture);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    UiDrawList::DescribeLayout();
    glBindVertexArray(0);
}

void UiDrawList::DescribeLayout() {
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), ByteOffset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

void UiSystem::FitAtlasToScreen() {
    const int side = AtlasSideFor(Screen::size().y);
    if (side != atlas.side()) atlas = Atlas{side};
}

void UiSystem::FitTextureToAtlas() {
    if (textureSide == atlas.side()) return;
    textureSide = atlas.side();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureSide, textureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UiSystem::Paint() {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    Painter painter{atlas, list};
    for (const auto& [canvas, shownElements] : layouts) {
        const Affine toScreen = canvas->toScreen();
        for (const ShownElement& shown : shownElements) {
            if (!shown.graphic || shown.graphic->alpha() <= 0 || shown.clip.empty()) continue;
            painter.Begin(shown, toScreen);
            shown.graphic->Draw(painter, shown.rect());
        }
    }
}

void UiSystem::UploadAtlas() {
    std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    if (uploads.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture);
    for (const auto& [corner, bitmap] : uploads) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }
}

void UiSystem::Upload() {
    UploadAtlas();
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span{list.vertices}.size_bytes(), list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span{list.indices}.size_bytes(), list.indices.data(), GL_STREAM_DRAW);
}

void UiSystem::Submit() const {
    const Shader* shaders[] = {&Shader::Get("ui"), &Shader::Get("ui", "TEXTURED")};
    for (const Shader* shader : shaders) {
        shader->Use();
        shader->Set("screenSize", Vec2{Screen::size()});
    }
    Gpu::BindFrame();
    PlainKind().ApplyState();

    size_t first = 0;
    for (const UiDrawList::Batch& batch : list.batches) {
        shaders[batch.textured]->Use();
        if (batch.texture) {
            if (!batch.texture->ready()) {
                first += batch.indexCount;
                continue;
            }
            batch.texture->Bind(0);
        } else {
            // The 3D view, and the shaders readied ahead, may leave another unit active and another picture on this
            // one; a frame that uploads nothing to the atlas would then draw every text, icon and fill from that.
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, atlasTexture);
        }
        const Size from{glm::round(batch.clip.min)};
        const Size to{glm::round(batch.clip.max)};
        glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, ByteOffset(first * sizeof(uint32_t)));
        first += batch.indexCount;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    Renderer::statistics().drawCalls += static_cast<int>(list.batches.size());
    Renderer::statistics().triangles += static_cast<int>(list.indices.size() / 3);
}

}  // namespace nm
