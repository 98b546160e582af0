/*
 * Gives animations one way to read and write very different properties, as a getter and a setter
 * over a Vec4. Find chooses a helper by property, and the helper looks for the component that
 * carries it; where several would do, the first in its order of checks wins. The component is
 * looked up once and then held by plain pointer, so one added or exchanged later goes unnoticed.
 */
#include "engine/animation/animated_property.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/world_picture.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"

#include <bit>

namespace quayvale::inline engine {

namespace {

// Serves local position and scale alike through pointers to member functions. The fourth number is
// 0 when read and dropped when written.
PropertyAccess Pose(SceneObject& object, const Vec3& (SceneObject::*get)() const,
                    void (SceneObject::*set)(const Vec3&)) {
    return {[&object, get] { return Vec4((object.*get)(), 0); },
            [&object, set](const Vec4& value) { (object.*set)(Vec3(value)); }};
}

/// Angles read back from a rotation may be other angles than were written, so they are remembered.
PropertyAccess Angles(SceneObject& object) {
    // Shared, because getter and setter must see the same angles even after the functions are
    // copied. A track that drives just z thus keeps the x and y written last; a rotation set
    // elsewhere in the meantime is not noticed and is overwritten.
    const auto angles = std::make_shared<Vec3>(object.LocalEulerAngles());
    return {[angles] { return Vec4(*angles, 0); },
            [&object, angles](const Vec4& value) {
                *angles = Vec3(value);
                object.SetLocalEulerAngles(*angles);
            }};
}

PropertyAccess Activity(SceneObject& object) {
    // A curve passes through values between 0 and 1, so the switch is made halfway: 0.49 hides the
    // object, 0.5 shows it.
    return {[&object] { return Vec4(object.IsActiveSelf() ? 1 : 0); },
            [&object](const Vec4& value) { object.SetActive(value.x >= 0.5f); }};
}

PropertyAccess Position(SceneObject& object) {
    // An element of a canvas is placed by its two anchored coordinates; z and w read as 0.
    auto* element = object.GetComponent<RectTransform>();
    if (element == nullptr) {
        return Pose(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
    }
    return {[element] { return Vec4(element->AnchoredPosition(), 0, 0); },
            [element](const Vec4& value) { element->SetAnchoredPosition(value); }};
}

// For properties of one number: x alone is written back, so the other three do not matter.
template <class Getter, class Setter>
PropertyAccess Number(Getter get, Setter set) {
    return {[get] { return Vec4(get()); }, [set](const Vec4& value) { set(value.x); }};
}

template <class Getter, class Setter>
PropertyAccess Colour(Getter get, Setter set) {
    // Reinterprets the bytes, which requires Color and Vec4 to have the same size and red, green,
    // blue and alpha to lie in the order of x, y, z and w.
    return {[get] { return std::bit_cast<Vec4>(get()); },
            [set](const Vec4& value) { set(std::bit_cast<Color>(value)); }};
}

std::optional<PropertyAccess> Tint(const SceneObject& object) {
    if (auto* graphic = object.GetComponent<Graphic>()) {
        return Colour([=] { return graphic->GetColor(); }, [=](const Color& color) { graphic->SetColor(color); });
    }
    if (auto* picture = object.GetComponent<WorldPicture>()) {
        return Colour([=] { return picture->color; }, [=](const Color& color) { picture->color = color; });
    }
    if (auto* mesh = object.GetComponent<MeshRenderer>()) {
        return Colour([=] { return mesh->MainMaterial().color; }, [=](const Color& color) { mesh->SetColor(color); });
    }
    return std::nullopt;
}

std::optional<PropertyAccess> Alpha(const SceneObject& object) {
    // A group comes first, so an object with both a group and a graphic fades through the group
    // and keeps the alpha of its own colour.
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        return Number([=] { return group->alpha; }, [=](float alpha) { group->alpha = alpha; });
    }
    // A graphic that shares its object with a Panel is passed over and fades by the opacity of its
    // element below, as does an element with no graphic at all.
    if (auto* graphic = object.GetComponent<Graphic>(); graphic != nullptr && object.GetComponent<Panel>() == nullptr) {
        return Number([=] { return graphic->GetColor().a; }, [=](float alpha) { graphic->SetAlpha(alpha); });
    }
    if (auto* element = object.GetComponent<RectTransform>()) {
        return Number([=] { return element->Opacity(); }, [=](float alpha) { element->SetOpacity(alpha); });
    }
    if (auto* picture = object.GetComponent<WorldPicture>()) {
        // This is the alpha inside the colour, so a Color track on the same picture writes it too,
        // and whichever is sampled later wins. On a mesh, Alpha goes to a separate field of the
        // material.
        return Number([=] { return picture->color.a; }, [=](float alpha) { picture->color.a = alpha; });
    }
    if (auto* mesh = object.GetComponent<MeshRenderer>()) {
        // Reads one material but writes all of them, so materials that differ in alpha become
        // equal at the first write.
        const auto fade = [mesh](float alpha) {
            for (Material& material : mesh->Materials()) {
                material.alpha = alpha;
            }
        };
        return Number([=] { return mesh->MainMaterial().alpha; }, fade);
    }
    return std::nullopt;
}

std::optional<PropertyAccess> Fill(const SceneObject& object) {
    if (auto* image = object.GetComponent<Image>()) {
        return Number([=] { return image->FillAmount(); }, [=](float fill) { image->SetFillAmount(fill); });
    }
    return std::nullopt;
}

} // namespace

std::optional<PropertyAccess> PropertyAccess::Find(SceneObject& object, AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::Position: return Position(object);
    case AnimatedProperty::Rotation: return Angles(object);
    case AnimatedProperty::Scale: return Pose(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
    case AnimatedProperty::Active: return Activity(object);
    case AnimatedProperty::Alpha: return Alpha(object);
    case AnimatedProperty::Color: return Tint(object);
    case AnimatedProperty::Fill: return Fill(object);
    }
    // Reached only by a value that is none of the enumerators, as each case returns.
    return std::nullopt;
}

} // namespace quayvale::inline engine
