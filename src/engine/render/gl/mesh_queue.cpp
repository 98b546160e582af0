/*
 * Uploads meshes once and draws their copies in instanced batches. A queue goes through Begin, any
 * number of Add calls, End and then Draw: Add culls and records items, End sorts them into batches
 * and uploads their instances, and Draw issues one call per batch. Items point into the MeshStore,
 * so its entries and the mesh parts must outlive the drawing.
 */
#include "engine/render/gl/mesh_queue.h"

#include <algorithm>

namespace quayvale::inline engine::gl {
namespace {

// Where the mesh shaders expect their inputs.
enum Location : GLuint {
    // Counts from 0 and must match the layout locations in the shaders. A mat4x3 takes one
    // location per column, so ToWorld covers 5 to 8 and LocationsEnd is 9.
    Position,
    NormalAndGlow,
    VertexColor,
    Tint,
    ReceivesShadows,
    ToWorld,
    LocationsEnd = ToWorld + 4
};

template <class T>
void Fill(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::ssize(items) * GLsizeiptr{sizeof(T)}, items.data(), usage);
}

} // namespace

const MeshStore::Stored& MeshStore::Find(const std::shared_ptr<const Mesh>& mesh) {
    // Entries of an unordered_map stay where they are when others are added, so queues may keep
    // pointers to them until the next Sweep.
    const auto [entry, isNew] = _meshes.try_emplace(mesh.get());
    Stored& stored = entry->second;
    if (!isNew) {
        return stored;
    }
    stored.mesh = mesh;
    stored.serial = _nextSerial++;
    // Bound before the buffers are filled, because the vertex array records the index buffer and
    // the attributes that are set while it is bound.
    glBindVertexArray(stored.layout);
    Fill(GL_ARRAY_BUFFER, stored.vertices, mesh->Geometry().vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, stored.indices, mesh->Geometry().indices, GL_STATIC_DRAW);
    SetAttribute(Position, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    // Four floats from the normal on: the one that follows it in MeshVertex arrives as w, which
    // the shader takes for the glow.
    SetAttribute(NormalAndGlow, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetAttribute(VertexColor, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    // Tint, ReceivesShadows and the matrix columns advance once per copy instead of once per
    // vertex. Their pointers are set in DrawBatch.
    for (GLuint location = Tint; location < LocationsEnd; ++location) {
        glVertexAttribDivisor(location, 1);
    }
    return stored;
}

// Meshes are known by address, and a new one may be allocated where a dead one was. Dropping
// expired entries first keeps Find from handing out the old geometry.
void MeshStore::Sweep() {
    std::erase_if(_meshes, [](const auto& entry) { return entry.second.mesh.expired(); });
}

void MeshQueue::Begin(const Mat4& viewProjection) {
    _viewProjection = viewProjection;
    _frustum = Frustum(viewProjection);
    _items.clear();
}

void MeshQueue::Add(const MeshStore::Stored& mesh, const MeshPart& part, const Instance& instance,
                    SurfaceEffect effect) {
    const Mat4 toWorld(instance.toWorld);
    const auto isInSight = [&](const MeshPart::Slice& slice) { return Sees(slice.bounds.Transformed(toWorld)); };
    const auto first = std::ranges::find_if(part.slices, isInSight);
    if (first == part.slices.end()) {
        return;
    }
    // Searches backwards, but no further than the slice after the first. If none of those is in
    // sight, the reverse end dereferences to the first slice itself. Slices between the two are
    // drawn even when unseen: with 1 and 3 in sight, 2 goes along, so slices must lie in index
    // order.
    const auto last = std::find_if(part.slices.rbegin(), std::make_reverse_iterator(first + 1), isInSight);
    // The depth of the first visible slice stands for the whole item. It is negated for
    // FarthestFirst, so that End can sort upwards in either case.
    const float depth = (_viewProjection * (toWorld * Vec4(first->bounds.Centre(), 1))).z;
    // A negative determinant means that the matrix mirrors the mesh, which reverses the winding of
    // its triangles.
    _items.push_back({&mesh, &part, effect, glm::determinant(glm::mat3(toWorld)) < 0, first->firstIndex, last->endIndex,
                      _order == Order::NearestFirst ? depth : -depth, instance});
}

void MeshQueue::End() {
    // Brings equal kinds together, and sorts the copies within each kind by depth.
    std::ranges::stable_sort(_items, {}, [](const Item& item) { return std::pair(item.Kind(), item.depth); });
    _batches.clear();
    _instances.clear();
    for (const Item& item : _items) {
        if (_batches.empty() || _batches.back().item.Kind() != item.Kind()) {
            _batches.push_back({item, _instances.size()});
        }
        Batch& batch = _batches.back();
        // A batch has one index range for all its copies, so it grows to hold each of them: 0 to
        // 300 and 600 to 900 become 0 to 900.
        batch.item.firstIndex = std::min(batch.item.firstIndex, item.firstIndex);
        batch.item.endIndex = std::max(batch.item.endIndex, item.endIndex);
        ++batch.count;
        _instances.push_back(item.instance);
    }
    // A batch takes the depth of its first copy. Batches are ordered as wholes, so copies of
    // different kinds are not interleaved. Each keeps its own offset into the instances, which the
    // sort leaves alone.
    std::ranges::stable_sort(_batches, {}, [](const Batch& batch) { return batch.item.depth; });
    Fill(GL_ARRAY_BUFFER, _instanceBuffer, _instances, GL_STREAM_DRAW);
}

void MeshQueue::Draw(const std::function<void(SurfaceEffect)>& useProgram) const {
    glEnable(GL_CULL_FACE);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    std::optional<SurfaceEffect> effect;
    for (const Batch& batch : _batches) {
        // The optional starts empty, so the first batch always picks a program.
        if (std::exchange(effect, batch.item.effect) != batch.item.effect) {
            useProgram(batch.item.effect);
        }
        DrawBatch(batch);
    }
}

void MeshQueue::DrawBatch(const Batch& batch) const {
    const Item& item = batch.item;
    // Each batch points the instance attributes at its own first copy, as OpenGL ES 3.0 has no
    // draw call that takes a first instance.
    const std::size_t start = batch.first * sizeof(Instance);
    glBindVertexArray(item.mesh->layout);
    SetAttribute(Tint, 4, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, tint));
    SetAttribute(ReceivesShadows, 1, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, receivesShadows));
    for (GLuint column = 0; column < 4; ++column) {
        SetAttribute(ToWorld + column, 3, GL_FLOAT, sizeof(Instance), start + column * sizeof(Vec3));
    }
    // The world is left-handed, so a face that looks at the viewer runs clockwise.
    glFrontFace(item.isMirrored ? GL_CCW : GL_CW);
    // Indices 300 to 900 make 600 indices from byte 1200 on, or 200 triangles per copy.
    const auto indexCount = static_cast<GLsizei>(item.endIndex - item.firstIndex);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(item.firstIndex * sizeof(std::uint32_t)), batch.count);
    ++_statistics.drawCalls;
    _statistics.triangles += indexCount / 3 * batch.count;
}

} // namespace quayvale::inline engine::gl
