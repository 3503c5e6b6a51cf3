#pragma once

// The bases of the menus that lead up to a fight. The back key does what their own back button does.

#include <string>

#include "framework/screens/vexa_screen.h"

namespace brawn {

class MainMenuItems : public VexaScreen {
public:
    void GoToMainMenuScreen();
};

class PlayerSelectionMenu : public VexaScreen {
public:
    virtual void GoBack();
    virtual void GoForward();
    void OnBackBtn() override { GoBack(); }
};

class ModeSelectionMenu : public VexaScreen {
public:
    virtual void GoBack();
    void OnBackBtn() override { GoBack(); }
};

class LevelsMenu : public VexaScreen {
public:
    virtual void GoToMainMenuScreen();
    /// To the choice of modes.
    virtual void GoBack();
};

/// Shows both fighters before a level or a challenge.
class VersusMenu : public VexaScreen {
public:
    virtual void StartBattle();
    /// To the list that the fight was chosen from.
    void OnBackBtn() override;
};

/// The base of the network panels. The game has no network play, so all they can do is lead back.
class NetworkScreen : public VexaScreen {
public:
    virtual void GoToMainMenu();
    /// Neither add-on is built in: nothing here opens a socket.
    static bool HasNetworkAddOn() { return false; }
    static bool HasBluetoothAddOn() { return false; }
};
class NetworkOptionsScreen : public NetworkScreen {};
class NetworkRoomMatchScreen : public NetworkScreen {
public:
    /// The device's own address. With no network play it is the loopback, and nothing is asked of the
    /// name service.
    static std::string GetIp() { return "127.0.0.1"; }
};
class BluetoothHostGameScreen : public NetworkScreen {};
class BluetoothJoinGameScreen : public NetworkScreen {};

}  // namespace brawn
