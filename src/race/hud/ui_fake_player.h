#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

struct FakeInfor;

// The rival's name and flag, over its car for as long as that is in view.
class UIFakePlayer : public UiComponent {
public:
    UIFakePlayer();

    void FillData(const FakeInfor& rival, const Transform& rivalCar);

private:
    void LateUpdate() override;

    Panel* tag;
    Image* avatar;
    Text* displayName;
    Ref<const Transform> car;
};

}  // namespace nm
