/*
 * Draws a labelled spectrogram for each clip in chosen folders of the sound bank. DrawSounds
 * registers the sounds, collects the paths, sizes the screen to fit them and lets AddClip fill one
 * grid cell per clip. AddClip reads the first channel as floats, and both the picture and the
 * printed measures are worked out from those samples. The finished grid is captured as a
 * screenshot.
 */
#include <fmt/core.h>

#include "art/sounds/dsp.h"
#include "art/sounds/sound_bank.h"
#include "core/ui/kit/kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/resources.h"
#include "engine/platform/screen.h"
#include "flow/ui_manager.h"
#include "shots/sheets.h"

namespace nm {
namespace {

constexpr Size Picture{440, 150};
constexpr int Columns = 4;
constexpr float LowestHz = 40, HighestHz = 16000;
constexpr float Floor = -72;  // dB below the loudest point of the clip, drawn black

// The first channel, in -1..1.
std::vector<float> Channel(const AudioClip& clip) {
    const auto [frames, channels, rate] = clip.format();
    std::vector<float> samples(frames);
    // Samples of the channels are interleaved, so the first channel is found every `channels`
    // values. Dividing by 32768 turns 16-bit values into -1 up to just under 1.
    for (int i = 0; i < frames; ++i) samples[i] = clip.samples()[i * channels] / 32768.f;
    return samples;
}

// Ink, through cyan and amber, to white.
Color Heat(float level) {
    const Color stops[] = {Color::Hex(0x0B1020), Color::Hex(0x2A2F66), Color::Hex(0x22D3FF), Color::Hex(0xFF9F0A),
                           Color::Hex(0xFFF6D0)};
    const float at = std::clamp(level, 0.f, 1.f) * (std::size(stops) - 1);
    // Level 1 gives 4, the last stop, which has no neighbour above; capping at 3 keeps `below + 1`
    // inside the array and still yields the last colour. Level 0.6 gives 2.4: four tenths of the
    // way from cyan to amber.
    const int below = std::min(static_cast<int>(at), static_cast<int>(std::size(stops)) - 2);
    return Lerp(stops[below], stops[below + 1], at - below);
}

// Time along, pitch up on a scale of octaves, loudness as heat. A bank of band-pass filters does the analysis.
Bitmap Spectrogram(const std::vector<float>& samples) {
    std::vector<float> energy(Picture.x * Picture.y, 0);
    // At least 1, so that a very short clip does not divide by zero below.
    const size_t perColumn = std::max<size_t>(1, samples.size() / Picture.x);
    for (int row = 0; row < Picture.y; ++row) {
        // Equal steps down the picture are equal ratios of pitch: the top is near 16000 Hz, the
        // middle near 800 and the bottom near 40.
        const float hz = LowestHz * std::pow(HighestHz / LowestHz, 1 - (row + 0.5f) / Picture.y);
        // A new filter for each row, so no state is carried over from the row above.
        dsp::Filter filter{dsp::FilterMode::BandPass, hz, 8};
        for (size_t i = 0; i < samples.size(); ++i) {
            const float out = filter.Process(samples[i] + 1e-9f);
            // Samples left over by the division go into the last column. With 44100 samples a
            // column takes 100, and the final 100 would otherwise land in column 440, outside the
            // row.
            const int column = std::min(static_cast<int>(i / perColumn), Picture.x - 1);
            energy[row * Picture.x + column] += out * out;
        }
    }
    // The lower limit keeps a silent clip from dividing by zero.
    const float loudest = std::max(*std::ranges::max_element(energy), 1e-12f);
    Bitmap picture{Picture};
    for (size_t i = 0; i < energy.size(); ++i) {
        const float decibels = 10 * std::log10(std::max(energy[i] / loudest, 1e-12f));
        // The loudest point, 0 dB, gives 1; -36 dB gives 0.5; -72 dB and below give 0 or less,
        // which Heat clamps to ink.
        picture.pixels[i] = Heat(1 - decibels / Floor);
    }
    return picture;
}

void AddClip(Parent grid, const std::string& path) {
    const AudioClipPtr clip = Resources<AudioClip>::Load(path);
    const std::vector<float> samples = Channel(*clip);
    // Yields the sample furthest from zero with its sign kept, hence the second `abs` when it is
    // printed. The clip must not be empty.
    const auto peak = std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
    const auto cell = AddGroup(grid, clip->name());
    AddImage(cell, "spectrogram",
             Sprite{std::make_shared<Texture>(Spectrogram(samples), TextureSettings{.mipmaps = false})})
        .Sized(Picture.x, Picture.y)
        .At(Anchor::TopLeft);
    // Drops the folder from the label. A path without a slash stays whole, because `npos + 1`
    // wraps to 0.
    AddText(cell, "name", path.substr(path.find('/') + 1), Type::Small).At(Anchor::BottomLeft, 0, 24);
    AddCaption(cell, "measures",
               fmt::format("{:.1f} s   {:.1f} dB   peak {:.2f}   seam {:.2f}", clip->length(),
                           dsp::Loudness(samples, 1), std::abs(peak), dsp::SeamStep(samples)),
               Type::Small)
        .FontSize(20)
        .At(Anchor::BottomLeft, 0, 0);
}

// Every clip of some folders of the sound bank, each with its length, loudness, peak and the step at its ends.
Bitmap DrawSounds(Engine& engine, const std::vector<std::string>& folders) {
    // Must come before the folders are listed and the clips loaded.
    RegisterSounds();
    std::vector<std::string> paths;
    for (const std::string& folder : folders)
        std::ranges::copy(Resources<AudioClip>::PathsIn(folder), back_inserter(paths));
    constexpr Vec2 CellSize{Picture.x, Picture.y + 56};
    const int rows = (static_cast<int>(paths.size()) + Columns - 1) / Columns;
    // The height follows the number of clips: 9 clips in 4 columns make 3 rows. It is set before
    // the UI is built.
    Screen::SetSize({1920, static_cast<int>(rows * (CellSize.y + Theme::Gap) + 2 * Theme::Margin)});
    UIManager& ui = GameObject::Create("UI").AddComponent<UIManager>();
    GameObject& screen = ui.layer(UiLayer::Screens);
    AddPanel(screen, "background", {.top = Theme::Ink}).Fill();
    const auto grid = AddGrid(screen, "clips", Columns, CellSize).Fill(Theme::Margin);
    for (const std::string& path : paths) AddClip(grid, path);
    for (int frame = 0; frame < 3; ++frame) engine.Step();
    return engine.Screenshot();
}

}  // namespace

void AddSoundSheets(std::vector<Sheet>& sheets) {
    sheets.push_back({"sounds_effects", [](Engine& engine) { return DrawSounds(engine, {"Sounds", "Music"}); }});
    sheets.push_back({"sounds_engines", [](Engine& engine) { return DrawSounds(engine, {"Engines"}); }});
}

}  // namespace nm
