#include "sdk/local/screens/provider_screen.h"

#include "engine/ui/button.h"

namespace nm {

ProviderScreen::ProviderScreen() {
    UseFade();
    IsStatic = true;
}

void ProviderScreen::Close(Action onClosed) {
    Hide([this, onClosed] {
        gameObject().Destroy();
        Call(onClosed);
    });
}

void ProviderScreen::CloseOn(Button& button, Action onClosed) {
    button.onClick.Connect(*this, [this, onClosed] { Close(onClosed); });
}

// A control has one key, but a press goes to every control of its object.
void ProviderScreen::AlsoPressByEnter(Button& button) {
    Button& twin = button.gameObject().AddComponent<Button>();
    twin.showsState = false;
    twin.SetKey(Key::Enter);
}

}  // namespace nm
