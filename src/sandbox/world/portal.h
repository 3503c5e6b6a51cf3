#pragma once

#include "engine/scene/template.h"
#include "framework/world/player_trigger.h"

namespace brawn {

/// On a trigger: when the player walks in, the world is built afresh as the map that it leads to.
class Portal : public PlayerTrigger {
protected:
    explicit Portal(bool leadsToBeach) : leadsToBeach_(leadsToBeach) {}
    void OnPlayerEnter(GameObject& player) override;

private:
    bool leadsToBeach_;
};

class PortalBeach final : public Portal {
public:
    PortalBeach() : Portal(true) {}
};

class PortalSandbox final : public Portal {
public:
    PortalSandbox() : Portal(false) {}
};

/// What whirls in a portal's arch, standing on the origin and facing -z.
Template PortalSwirl();

}  // namespace brawn
