#pragma once

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "race/ghost/ghost_data.h"

namespace nm {

// Records a target's pose, a shot for each call, into a text file of the data folder.
class GhostRecord : public Component {
public:
    // With no target, it records itself.
    void StartRecordingGhost(Transform* target, std::string fileName);
    void StartRecording();
    void StopRecordingGhost() { recordingFrame = false; }
    void RecordFrame();
    void SaveGhostToFile() const;
    std::string ToJson() const { return record.ToJson(); }

private:
    GhostData record;
    std::string currentPath;
    Ref<Transform> target;
    float recordTime = 0;  // milliseconds
    bool recordingFrame = false;
};

// Moves a ghost along a record, a shot for each call.
class GhostReplay : public Component {
public:
    float replayTimescale = 1;

    // From the data folder, or else from assets/GhostReplays/. A broken record is logged, and leaves none loaded.
    void loadFromFile(const std::string& path);
    void LoadFromJson(std::string_view json);
    void playGhostRecording(const Templates::Builder& ghost);
    void MoveGhost();
    void StopReplay();

private:
    void CreateGhost(const Templates::Builder& ghost);
    void DoLerp(const GhostShot& a, const GhostShot& b);

    std::vector<GhostShot> lastReplayList;
    Ref<GameObject> theGhost;
    size_t replayIndex = 0;
    float replayTime = 0;  // milliseconds
    bool playRecording = false;
};

// Steps a recorder and a replay with the physics. No race uses it yet.
class GhostManager : public Component {
public:
    GhostRecord& recorder = gameObject().AddComponent<GhostRecord>();
    GhostReplay& replay = gameObject().AddComponent<GhostReplay>();
    bool isPlay = false;

    void StartRecord(Transform* target, std::string path) { recorder.StartRecordingGhost(target, std::move(path)); }
    void StopRecord();
    void StartReplay(const Templates::Builder& ghost, const std::string& path);

private:
    void FixedUpdate() override;
};

}  // namespace nm
