/*
 * Builds a fresh run of the game for each launch and finds elements on its screens by name. The
 * launches stack: the one with analytics extends the plain one, and the one with ads extends that.
 */
#include "services/services_test.h"

#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "services/analytics/firebase_manager.h"
#include "services/services.h"

namespace nm {

void ServicesTest::Launch(const std::string& overrides) {
    RestartAndLoad();
    // Written before the services are added, as they are set up from it.
    Files::WriteAtomically(Application::DataPath("services.json"), overrides);
    AddServiceScreens(Spawn<ScreenStack>());
    AddServices(GameObject::Create("first"));
    Step();
}

void ServicesTest::LaunchWithAnalytics(const std::string& overrides) {
    Launch(overrides);
    FirebaseManager::Instance()->InitFirebase(nullptr);
    Run(0.5f);
    // Start-up events are dropped here, so tests see only later ones.
    TakeEvents();
}

void ServicesTest::LaunchWithAds(const std::string& overrides) {
    LaunchWithAnalytics(overrides);
    ads().InitGoogleAds();
    Run(1.5f);
}

void ServicesTest::ComeBack() {
    for (const bool away : {true, false}) {
        Application::SetInBackground(away);
        Step();
    }
}

RectTransform* ServicesTest::Element(std::string_view name) {
    for (RectTransform* element : ScreenStack::Instance()->gameObject().GetComponentsInChildren<RectTransform>()) {
        if (element->name() == name && element->gameObject().activeInHierarchy()) return element;
    }
    return nullptr;
}

void ServicesTest::TapNamed(std::string_view name) {
    // A failed assertion leaves only this function, so the test goes on without the tap.
    ASSERT_TRUE(RunUntil([&] { return IsUp(name) && UiInspection::WhyUntappable(*Element(name)).empty(); })) << name;
    Tap(*Element(name));
}

}  // namespace nm
