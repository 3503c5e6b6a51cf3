/*
 * Opens each network screen through the hub's own Show call and checks what a player meets there:
 * network buttons that can't be pressed, fixed texts for the address and for joining, and a cancel
 * key that leads to the expected screen.
 */
#include "meta/network/network_screens.h"

#include "engine/ui/selectable.h"
#include "support/hub_test.h"

namespace brawn {
namespace {

using NetworkScreens = HubTest;

TEST_F(NetworkScreens, SayThereIsNoNetworkPlayAndLeadBack) {
    EnterSandbox();
    auto& options = Show<DefaultNetworkOptionsScreen>(NetworkOptionsScreenTemplate());
    Tick();
    for (const Ref<Button>& button :
         {options.buttonBluetooth, options.buttonRandomMatch, options.buttonRoomMatch}) {
        EXPECT_FALSE(button->IsInteractable());
    }
    options.GoToMainMenu();
    FinishFade();
    EXPECT_EQ(ScreenName(), "Home");

    auto& room = Show<DefaultRoomMatchScreen>(RoomMatchScreenTemplate());
    EXPECT_EQ(room.myInfoText->text, "IP: 127.0.0.1\nPort: 1337");

    auto& join = Show<DefaultBluetoothJoinGameScreen>(BluetoothJoinGameScreenTemplate());
    join.JoinGame("Nearby");
    EXPECT_EQ(join.connectionStatus->text, "Joining Game...");
}

TEST_F(NetworkScreens, TheCancelKeyLeavesOnlyWhereThereIsAWayBack) {
    // Each pair is the screen to open and the name expected once the fade is over. The room screen
    // gives way to Home, while the host screen must still be there after the same key.
    const std::pair<Template, std::string> cases[] = {{RoomMatchScreenTemplate(), "Home"},
                                                      {BluetoothHostGameScreenTemplate(), "BluetoothHost"}};
    EnterSandbox();
    for (const auto& [screen, after] : cases) {
        Show(screen).DoFixedUpdate({.player1CurrentInputs = StepInputs::kButton2});
        FinishFade();
        EXPECT_EQ(ScreenName(), after) << screen.name;
    }
}

}  // namespace
}  // namespace brawn
