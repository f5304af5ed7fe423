/*
 * Records a pose in each physics step and plays such a record back on a ghost object. GhostManager
 * drives both sides from FixedUpdate, but only while isPlay is set, and starting a recording or a
 * replay does not set it. A recording gathers shots in memory until StopRecord writes them out as
 * text. A replay loads that text into a list, builds the ghost and then walks the list by index
 * until it runs out.
 */
#include "race/ghost/ghost_manager.h"

#include "engine/base/assets.h"
#include "engine/base/file_writer.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/scene/step_interpolation.h"

namespace nm {
namespace {

constexpr float Milliseconds = 1000;

// Record names become part of a path, so one that would lead out of the folder is logged and
// yields nothing; callers then give up without reading or writing.
std::optional<std::string> FileNameOf(const std::string& record) {
    if (Files::StaysInside(record)) return record + ".txt";
    Log::Error("{} is not allowed as the name of a ghost record", record);
    return std::nullopt;
}

}  // namespace

void GhostRecord::StartRecordingGhost(Transform* newTarget, std::string fileName) {
    target = newTarget;
    currentPath = std::move(fileName);
    StartRecording();
}

void GhostRecord::StartRecording() {
    record = {};
    // Marks count on from the engine's clock and not from zero: a recording begun at 12 seconds
    // has 12000 here, to which each shot adds its step.
    recordTime = static_cast<float>(Time::now()) * Milliseconds;
    recordingFrame = true;
}

void GhostRecord::RecordFrame() {
    if (!recordingFrame) return;
    recordTime += Time::delta() * Milliseconds;
    const Transform& subject = target ? *target : transform();
    record.ghostShots.push_back({recordTime, subject.position(), subject.rotation()});
}

void GhostRecord::SaveGhostToFile() const {
    const auto name = FileNameOf(currentPath);
    if (!name) return;
    const std::string path = Application::DataPath(*name);
    Log::Info("File Location: {}", path);
    // The callback holds its own copy of the path, so it does not depend on this method's locals
    // when the result comes in.
    FileWriter::Write(path, ToJson(), *this, [path](std::error_code error) {
        if (error) Log::Error("Cannot write {}: {}", path, error.message());
    });
}

void GhostReplay::loadFromFile(const std::string& path) {
    lastReplayList.clear();
    const auto name = FileNameOf(path);
    if (!name) return;
    // A file found here settles the matter: if its text is broken, the list stays empty and the
    // bundled record is not tried.
    if (const auto text = Files::Read(Application::DataPath(*name))) return LoadFromJson(*text);
    Log::Info("No Ghost Found, read from resource");
    if (const auto text = Files::Read(Assets::Path("GhostReplays/" + *name))) LoadFromJson(*text);
}

void GhostReplay::LoadFromJson(std::string_view json) {
    // Cleared before parsing, so that a failure cannot leave the previous run in place.
    lastReplayList.clear();
    try {
        lastReplayList = GhostData::FromJson(json, "The ghost record").ghostShots;
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
    }
}

void GhostReplay::playGhostRecording(const Templates::Builder& ghost) {
    // Without shots or a builder nothing is touched, and an earlier ghost stays as it was.
    if (lastReplayList.empty() || !ghost) return;
    CreateGhost(ghost);
    replayIndex = 0;
    playRecording = true;
}

void GhostReplay::CreateGhost(const Templates::Builder& ghost) {
    if (theGhost) theGhost->Destroy();
    theGhost = Templates::Instantiate("ghost", gameObject(), ghost);
    theGhost->AddComponent<StepInterpolation>();
}

void GhostReplay::MoveGhost() {
    if (!playRecording) return;
    // The index moves first, so the first call works on shots 0 and 1. A record of three shots
    // moves the ghost twice and stops on the third call; a record of one stops at once.
    if (++replayIndex >= lastReplayList.size() || !theGhost) return StopReplay();
    DoLerp(lastReplayList[replayIndex - 1], lastReplayList[replayIndex]);
    replayTime += Time::delta() * Milliseconds * replayTimescale;
}

// Any mark of a millisecond or more gives shot b, so the ghost shows one shot in each step.
void GhostReplay::DoLerp(const GhostShot& a, const GhostShot& b) {
    const float t = std::min(std::max(replayTime, a.timeMark), b.timeMark);
    theGhost->transform().SetPosition(Lerp(a.posMark, b.posMark, t));
    theGhost->transform().SetRotation(Slerp(a.rotMark, b.rotMark, t));
}

void GhostReplay::StopReplay() {
    playRecording = false;
    // The ghost is only hidden here; CreateGhost destroys it when the next replay begins.
    if (theGhost) theGhost->SetActive(false);
}

void GhostManager::StopRecord() {
    // Stopping keeps the shots, which the save then reads; they are dropped when the next
    // recording starts.
    recorder.StopRecordingGhost();
    recorder.SaveGhostToFile();
}

void GhostManager::StartReplay(const Templates::Builder& ghost, const std::string& path) {
    // Loading has to come first, for playback refuses an empty list. If it fails, no new ghost is
    // made, and a replay still running stops at its next move.
    replay.loadFromFile(path);
    replay.playGhostRecording(ghost);
}

void GhostManager::FixedUpdate() {
    if (!isPlay) return;
    recorder.RecordFrame();
    replay.MoveGhost();
}

}  // namespace nm
