#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/screen_stack.h"

namespace nm {

// A screen that belongs to a service and not to the game: made when it is needed, left alone when the game changes
// its own screens, and gone once it has closed.
class ProviderScreen : public PopupBase {
public:
    // Null while there is no interface to open it in.
    template <class T, class... Args>
    static T* Open(UiLayer layer, Args&&... args) {
        ScreenStack* stack = ScreenStack::Instance();
        if (!stack) return nullptr;
        T& screen = stack->AddScreen<T>(layer, std::forward<Args>(args)...);
        screen.Show();
        return &screen;
    }

protected:
    ProviderScreen();

    // Does nothing while the screen is moving.
    void Close(Action onClosed = nullptr);
    void CloseOn(Button& button, Action onClosed = nullptr);
    // For a button that already has a key.
    static void AlsoPressByEnter(Button& button);
};

}  // namespace nm
