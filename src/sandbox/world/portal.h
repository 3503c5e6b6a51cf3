#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace brawn {

/// On a trigger: when the player walks in, the world is built afresh as the map that it leads to.
class Portal : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    explicit Portal(bool leadsToBeach) : leadsToBeach_(leadsToBeach) {}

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

/// The swirl and its trigger, standing on the origin and facing -z. The arch round it is scenery.
Template BeachPortal();
Template TownPortal();

}  // namespace brawn
