/*
 * Gives the network menus their common behaviour on show and on each fixed step, and fills in what
 * differs between them. A derived screen prepares its buttons or text around the shared OnShow,
 * which runs the framework's own step, then the highlight, then the sounds. Joining a game changes
 * the status text and does nothing with the match name.
 */
#include "meta/network/network_screens.h"

#include <fmt/format.h>

#include "engine/ui/selectable.h"
#include "framework/config/global_info.h"
#include "framework/hub/vexa.h"

namespace brawn {

template <class Base>
void NetworkMenu<Base>::OnShow() {
    Base::OnShow();
    VexaScreenExtensions::HighlightOption(VexaScreenExtensions::FindFirstSelectable(*this));
    const ScreenSounds sounds{
        .music = music, .onLoadSound = onLoadSound, .delayBeforePlayingMusic = delayBeforePlayingMusic};
    sounds.Play();
}

template <class Base>
void NetworkMenu<Base>::DoFixedUpdate(const StepInputs& inputs) {
    Base::DoFixedUpdate(inputs);
    const VexaScreenExtensions::Sounds keys{
        .moveCursor = moveCursorSound, .confirm = selectSound, .cancel = cancelSound};
    // The lambda calls the virtual Cancel, so the key reaches the override of the screen on show.
    // The options and room screens go to the main menu; the two Bluetooth screens keep the empty
    // default.
    VexaScreenExtensions::DefaultNavigationSystem(*this, inputs, keys, [this] { Cancel(); });
}

// The template's bodies are in this source file, so each base that a screen derives from has to be
// instantiated here, or other files that use it would not link.
template class NetworkMenu<NetworkOptionsScreen>;
template class NetworkMenu<NetworkRoomMatchScreen>;
template class NetworkMenu<BluetoothHostGameScreen>;
template class NetworkMenu<BluetoothJoinGameScreen>;

void DefaultNetworkOptionsScreen::OnShow() {
    // Before the highlight, which must not land on a button that cannot be used.
    if (buttonBluetooth) buttonBluetooth->SetInteractable(HasBluetoothAddOn());
    if (buttonRandomMatch) buttonRandomMatch->SetInteractable(HasNetworkAddOn());
    if (buttonRoomMatch) buttonRoomMatch->SetInteractable(HasNetworkAddOn());
    NetworkMenu::OnShow();
}

void DefaultRoomMatchScreen::OnShow() {
    NetworkMenu::OnShow();
    if (myInfoText)
        myInfoText->text = fmt::format("IP: {}\nPort: {}", GetIp(), Vexa::config.networkOptions.port);
}

void DefaultBluetoothJoinGameScreen::JoinGame(const std::string&) {
    if (connectionStatus) connectionStatus->text = "Joining Game...";
}

}  // namespace brawn
