#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

#include <functional>
#include <unordered_map>

namespace quayvale::inline engine::gl {

/// Keeps meshes on the graphics card for as long as they live.
class MeshStore {
public:
    struct Stored {
        std::weak_ptr<const Mesh> mesh;
        /// Counts the meshes in the order they were first drawn.
        int serial = 0;
        Buffer vertices;
        Buffer indices;
        VertexArray layout;
    };

    const Stored& Find(const std::shared_ptr<const Mesh>& mesh);
    /// Call before a frame's first `Find`.
    void Sweep();

private:
    std::unordered_map<const Mesh*, Stored> _meshes;
    int _nextSerial = 0;
};

/// The parts of meshes that one pass draws. All copies of a part go to the graphics card in one call.
class MeshQueue {
public:
    struct Instance {
        glm::mat4x3 toWorld{1};
        Color tint;
        float receivesShadows = 1;
    };

    /// Which copies are drawn first: the nearest hide others early, and the farthest show through the rest.
    enum class Order { NearestFirst, FarthestFirst };

    MeshQueue(DrawStatistics& statistics, Order order) : _statistics(statistics), _order(order) {}

    void Begin(const Mat4& viewProjection);
    /// Queues as much of the part as is in sight.
    void Add(const MeshStore::Stored& mesh, const MeshPart& part, const Instance& instance,
             SurfaceEffect effect = SurfaceEffect::None);
    void End();

    bool Sees(const Bounds& bounds) const { return _frustum.Touches(bounds); }
    /// `useProgram` is called whenever the effect changes.
    void Draw(const std::function<void(SurfaceEffect)>& useProgram) const;

private:
    struct Item {
        const MeshStore::Stored* mesh = nullptr;
        const MeshPart* part = nullptr;
        SurfaceEffect effect = SurfaceEffect::None;
        bool isMirrored = false;
        std::uint32_t firstIndex = 0;
        std::uint32_t endIndex = 0;
        float depth = 0;
        Instance instance;

        auto Kind() const { return std::tuple(mesh->serial, part, effect, isMirrored); }
    };

    /// Items of one kind, from `first` on. Its own item covers the indices and the depth of them all.
    struct Batch {
        Item item;
        std::size_t first = 0;
        int count = 0;
    };

    void DrawBatch(const Batch& batch) const;

    DrawStatistics& _statistics;
    Order _order;
    Mat4 _viewProjection{1};
    Frustum _frustum{Mat4(1)};
    std::vector<Item> _items;
    std::vector<Batch> _batches;
    std::vector<Instance> _instances;
    Buffer _instanceBuffer;
};

} // namespace quayvale::inline engine::gl
