#pragma once
// The triangles a graphic is drawn with: vertices (position in the graphic's
// local space, colour, texture coordinate) and index triples. A graphic fills
// one in OnPopulateMesh; the renderer draws it.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct UIVertex {
    glm::vec3 position{0.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv0{0.0f};
};

class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddVert(const glm::vec3& position, const glm::vec4& color, const glm::vec2& uv0) {
        vertices_.push_back({position, color, uv0});
    }
    void AddTriangle(int i0, int i1, int i2) { indices_.insert(indices_.end(), {i0, i1, i2}); }
    // Four corners in order (bottom-left, top-left, top-right, bottom-right)
    // as two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]) {
        const int start = currentVertCount();
        for (const UIVertex& v : quad) AddVert(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    void PopulateUIVertex(UIVertex& v, int i) const { v = vertices_[static_cast<std::size_t>(i)]; }
    void SetUIVertex(const UIVertex& v, int i) { vertices_[static_cast<std::size_t>(i)] = v; }

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
