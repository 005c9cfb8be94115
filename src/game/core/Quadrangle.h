#pragma once
// A four-cornered shape on a plane with a point-inside test. Its edges run
// right->up, up->left, left->down and down->right.

#include <glm/vec2.hpp>

struct Quadrangle {
    glm::vec2 up{0.0f};
    glm::vec2 down{0.0f};
    glm::vec2 left{0.0f};
    glm::vec2 right{0.0f};

    Quadrangle() = default;
    // The unit diamond around the centre.
    explicit Quadrangle(const glm::vec2& center);
    Quadrangle(const glm::vec2& up, const glm::vec2& down, const glm::vec2& left, const glm::vec2& right);

    // Inside when a ray from the point along each of the four axis directions
    // crosses an edge. Points on an edge or a corner are not inside.
    bool IsContains(const glm::vec2& position) const;
    // Whether the segment crosses one of the four edges.
    bool CheckLineIntersectWithShape(const glm::vec2& pointOne, const glm::vec2& pointTwo) const;
    static bool LineSegmentsIntersect(const glm::vec2& lineOneA, const glm::vec2& lineOneB, const glm::vec2& lineTwoA,
                                      const glm::vec2& lineTwoB);
};
