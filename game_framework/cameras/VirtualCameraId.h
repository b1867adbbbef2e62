#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Eng {
class VirtualCamera;
}

namespace OrvikCore::Game {

// Names the virtual camera on its object, so the virtual-camera controller knows it by id.
class VirtualCameraId : public Eng::Component {
public:
    const std::string& id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    // The virtual camera on the same object, looked up on first use and cached.
    Eng::VirtualCamera* virtualCamera();

    void Fields(Eng::FieldVisitor& v) override;

private:
    std::string _id;
    Eng::Ref<Eng::VirtualCamera> _virtualCamera;
};

}  // namespace OrvikCore::Game
