#pragma once
// A bottom navigation bar whose selected button grows and rises; a button's
// validity condition can veto its selection.
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

class BasicBottomBarButton : public engine::Component {
public:
    // Asked with true to select the button, with false when it is reset.
    using Valid = std::function<bool(bool)>;

    engine::Handle<engine::ui::Image> selectedImage, mainImage;
    engine::Handle<engine::Object> imageTrans;
    float selectedScale = 1.25f;
    float selectedYMove = 32;
    // (1, 1, 1): not captured yet.
    glm::vec3 _imageOriginPosition{1.0f, 1.0f, 1.0f};

    void AddValidCondition(Valid condition) { _valid = std::move(condition); }
    // The bar keeps one condition, so removing leaves none.
    void RemoveValidCondition() { _valid = nullptr; }
    bool HasCondition() const { return static_cast<bool>(_valid); }
    virtual void ResetStatus(glm::vec2 normalSize);
    virtual void OnSelected(glm::vec2 selectedSize);
    bool IsValid() const { return _valid ? _valid(true) : true; }

private:
    void CaptureOrigin();
    Valid _valid;
};

class BasicMenuBottomBar : public engine::Component {
public:
    std::vector<engine::Handle<BasicBottomBarButton>> bottomBarButtons;

    std::int16_t Selected() const { return _currentNavItem; }
    void ButtonOnClick(int index);
    void ResetBar(int index);
    void OnClickBack() {}

protected:
    void OnEnable() override;

private:
    std::int16_t _currentNavItem = -1;
};

// Authored lists the level's menus draw from.
struct AccessoryList {
    std::vector<std::string> accessory; // sprite names
};

namespace Brimo {
struct MaterialsList {
    std::vector<glm::vec4> materials; // material colours
};
} // namespace Brimo
