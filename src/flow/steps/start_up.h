#pragma once

#include <memory>
#include <vector>

#include "flow/steps/flow_step.h"

namespace nm {

// From the base scene to the garage: data, analytics, the garage scene, consent and ads, the first-run screens.
class StartUp : public FlowStep {
public:
    using FlowStep::FlowStep;

    // The loading screen may hand over.
    bool InitDone() const { return sceneLoaded && checkedUpdate; }
    void GetUserInfo();
    void InitGame();
    // Whether the remote configuration asks for a newer version than this.
    bool ForceUpdate() const;

private:
    void Start() override;
    void Update() override;

    Sequence StartGame();
    Sequence PrepareCar();
    Sequence DoInitFirebase();
    Sequence InitAdmob();
    Sequence InitGoogleAds();
    void OnGarageLoaded(bool success);
    void CheckUpdate();

    bool sceneLoaded = false;
    bool checkedUpdate = false;                            // the consent step has begun
    bool checkNetwork = false;                             // started offline, and still waiting for a network
    bool firstLoad = false;                                // the first-run screens have had their turn
    std::vector<std::shared_ptr<const void>> preparedCar;  // until the car stands
};

}  // namespace nm
