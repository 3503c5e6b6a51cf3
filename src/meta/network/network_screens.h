#pragma once

// The network menus that the fighting framework offers. The game has no network play: they say so, keep their
// match buttons greyed, and lead back.

#include <string>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/screens/menu_screens.h"
#include "framework/screens/screen_sounds.h"
#include "framework/screens/vexa_screen_extensions.h"

namespace brawn {

class Button;

/// What the four share: sounds on show, the first control highlighted, and the keys.
template <class Base>
class NetworkMenu : public Base {
public:
    AudioClip onLoadSound;
    AudioClip music;
    AudioClip selectSound;
    AudioClip cancelSound;
    AudioClip moveCursorSound;
    float delayBeforePlayingMusic = 0.1f;

    void OnShow() override;
    void DoFixedUpdate(const StepInputs& inputs) override;

protected:
    /// What the cancel key does; by default nothing.
    virtual void Cancel() {}
};

class DefaultNetworkOptionsScreen final : public NetworkMenu<NetworkOptionsScreen> {
public:
    Ref<Button> buttonBluetooth;
    Ref<Button> buttonRandomMatch;
    Ref<Button> buttonRoomMatch;

    void OnShow() override;

protected:
    void Cancel() override { GoToMainMenu(); }
};

class DefaultRoomMatchScreen final : public NetworkMenu<NetworkRoomMatchScreen> {
public:
    Ref<Text> myInfoText;

    void OnShow() override;

protected:
    void Cancel() override { GoToMainMenu(); }
};

class DefaultBluetoothHostGameScreen final : public NetworkMenu<BluetoothHostGameScreen> {
public:
    Ref<Text> connectionStatus;
};

class DefaultBluetoothJoinGameScreen final : public NetworkMenu<BluetoothJoinGameScreen> {
public:
    Ref<Text> connectionStatus;

    void JoinGame(const std::string& matchName);
};

Template NetworkOptionsScreenTemplate();
Template RoomMatchScreenTemplate();
Template BluetoothHostGameScreenTemplate();
Template BluetoothJoinGameScreenTemplate();

}  // namespace brawn
