/*
 * Reads the elements below a MeshRenderer into materials and a shared mesh. `Model::Of` looks
 * first among the models read from files, then in the current scene's own, and both come from
 * `ModelLibrary::Read`. That reads the materials, spells out the shapes as a recipe, and builds a
 * mesh only for a recipe that has none yet; the walk down through groups hands style, pivot and
 * placements to the shapes. Models are found by the address of their element, so an element must
 * stay in place while its model is looked up.
 */
#include "engine/render/model.h"

#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "engine/render/mesh.h"
#include "engine/render/shapes.h"
#include "engine/scene/scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace quayvale::inline engine {
namespace {

BOOST_DEFINE_ENUM_CLASS(ShapePivot, Centre, Bottom)

constexpr std::string_view MaterialTag = "Material";

/// What a group passes to the shapes in it.
struct Surroundings {
    PlacedShape style;
    ShapePivot pivot = ShapePivot::Centre;
    /// One for each image that the mirrors above make.
    std::vector<Mat4> placements{Mat4(1)};

    void Describe(Fields& fields) {
        fields("color", style.color);
        fields("topColor", style.topColor);
        fields("glow", style.glow);
        fields("smooth", style.smooth);
        fields("shadow", style.castsShadow);
        fields("bottom", style.keepsBottom);
        fields("pivot", pivot);

        const std::vector<Mat4> images = ReadImages(fields);
        // Own images multiply with those from above: 2 outer placements and 4 images give 8. The
        // old list is taken out first, as the loop fills the same one again.
        for (const Mat4& outer : std::exchange(placements, {})) {
            for (const Mat4& image : images) {
                placements.push_back(outer * image);
            }
        }
    }

    static std::vector<Mat4> ReadImages(Fields& fields) {
        Vec3 position{};
        Vec3 rotation{};
        Vec3 scale{1};
        std::string mirror;
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields("mirror", mirror);

        // Scale applies first, then rotation, then position, which is written straight into the
        // last column so that neither of the others touches it.
        Mat4 pose = glm::scale(glm::mat4_cast(FromEuler(rotation)), scale);
        pose[3] = Vec4(position, 1);
        std::vector<Mat4> images{pose};
        if (mirror.find_first_not_of("xyz ") != std::string::npos) {
            fields.Source().Fail(fmt::format("'mirror' takes x, y and z, not \"{}\"", mirror));
        }
        for (int axis = 0; axis < 3; ++axis) {
            if (mirror.find("xyz"[axis]) != std::string::npos) {
                Mat4 reflection(1);
                reflection[axis][axis] = -1;
                // The loop runs over a copy because it adds to the list. Each axis doubles it, so
                // "xz" gives 4 images. The reflection comes after the pose, so a shape at x = 2
                // gets its twin at x = -2.
                for (const Mat4& image : std::vector(images)) {
                    images.push_back(reflection * image);
                }
            }
        }
        return images;
    }
};

void ReadShape(const Element& element, const Surroundings& outer, std::vector<PlacedShape>& shapes) {
    // A copy, so that what this element sets reaches its children but not its siblings.
    Surroundings surroundings = outer;
    Fields fields(element);
    surroundings.Describe(fields);
    if (element.tag == "Group") {
        for (const Element& child : fields.TakeChildren()) {
            ReadShape(child, surroundings, shapes);
        }
    } else if (const std::shared_ptr<Shape> shape = Shape::Make(element.tag)) {
        shape->Describe(fields);
        // The lift is in the shape's own space, before scale and rotation: a depth of 0.5 under a
        // y scale of 2 raises the shape by 1.
        const Vec3 lift = UpAxis * (surroundings.pivot == ShapePivot::Bottom ? shape->DepthBelowOrigin() : 0);
        for (const Mat4& placement : surroundings.placements) {
            PlacedShape& placed = shapes.emplace_back(surroundings.style);
            placed.shape = shape;
            placed.placement = glm::translate(placement, lift);
        }
    } else if (element.tag == MaterialTag) {
        element.Fail("a <Material> must stand directly below its <MeshRenderer>");
    } else {
        element.Fail(fmt::format("<{}> is no shape", element.tag));
    }
    fields.RejectLeftovers();
}

bool IsMaterial(const Element& element) {
    return element.tag == MaterialTag;
}

std::vector<Material> ReadMaterials(const Element& renderer) {
    std::vector<Material> materials;
    for (const Element& child : renderer.children) {
        if (IsMaterial(child)) {
            Fields fields(child);
            materials.emplace_back().Describe(fields);
            fields.TakeChildren();
            fields.RejectLeftovers();
        }
    }
    // More children than materials means loose shapes, which share one nameless default material
    // at the end. `ReadMesh` relies on it when it puts them in the last part.
    if (materials.size() < renderer.children.size()) {
        materials.emplace_back();
    }
    return materials;
}

std::shared_ptr<const Mesh> ReadMesh(const Element& renderer, std::span<const Material> materials) {
    std::vector<std::vector<PlacedShape>> parts(materials.size());
    std::size_t part = 0;
    for (const Element& child : renderer.children) {
        Surroundings surroundings;
        if (!IsMaterial(child)) {
            ReadShape(child, surroundings, parts.back());
            continue;
        }
        // Shapes of a transparent material cast no shadow unless they or a group around them ask
        // for it.
        surroundings.style.castsShadow = !materials[part].transparent;
        for (const Element& shape : child.children) {
            ReadShape(shape, surroundings, parts[part]);
        }
        ++part;
    }
    return std::make_shared<Mesh>(std::move(parts));
}

/// Spells out everything that a mesh is made from.
void AppendRecipe(const Element& element, std::string& recipe) {
    for (const Element& child : element.children) {
        recipe.append(child.tag).push_back('<');
        for (const auto& [name, value] : child.attributes) {
            // Of a material's attributes only this one changes the mesh, through the shadows that
            // its shapes cast, so models that differ just in their materials' colours still share.
            // The null character ends a value, so that it cannot run into the next name.
            if (!IsMaterial(child) || name == "transparent") {
                recipe.append(name).append("=").append(value).push_back('\0');
            }
        }
        AppendRecipe(child, recipe);
        recipe.push_back('>');
    }
}

/// The models of the files' renderers, read as each file is expanded, and the meshes that all models share by what
/// they are made of.
class ModelLibrary final : public ResourceLibrary {
public:
    static void ReadOnce(const Element& renderer) {
        ModelLibrary& library = Resources::Library<ModelLibrary>();
        library._read.emplace(&renderer, library.Read(renderer));
    }

    // The address stays good while the map grows, which lets a `MeshRenderer` keep it.
    const Model* FindRead(const Element& renderer) const {
        const auto found = _read.find(&renderer);
        return found != _read.end() ? &found->second : nullptr;
    }

    Model Read(const Element& renderer) {
        std::vector<Material> materials = ReadMaterials(renderer);
        if (materials.empty()) {
            return {};
        }
        std::string recipe;
        AppendRecipe(renderer, recipe);
        std::shared_ptr<const Mesh>& mesh = _meshes[std::move(recipe)];
        // If reading the shapes throws, the entry stays empty and the next model with this recipe
        // tries again.
        if (!mesh) {
            mesh = ReadMesh(renderer, materials);
        }
        return {mesh, std::move(materials)};
    }

private:
    std::unordered_map<const Element*, Model> _read;
    std::unordered_map<std::string, std::shared_ptr<const Mesh>> _meshes;
};

const ChildrenReadOnce rendererShapes("MeshRenderer", &ModelLibrary::ReadOnce);

/// The models of renderers that come from no file, as a tool's, whose elements live no longer than the scene.
class SceneModels final : public SceneSystem {
public:
    const Model& Find(const Element& renderer) {
        const auto known = _models.find(&renderer);
        return known != _models.end()
                   ? known->second
                   : _models.emplace(&renderer, Resources::Library<ModelLibrary>().Read(renderer)).first->second;
    }

private:
    std::unordered_map<const Element*, Model> _models;
};

} // namespace

const Model& Model::Of(const Element& renderer) {
    if (const Model* read = Resources::Library<ModelLibrary>().FindRead(renderer)) {
        return *read;
    }
    return Scene::Current().System<SceneModels>().Find(renderer);
}

} // namespace quayvale::inline engine
